#include "app/InterruptSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void NoteSignal(int signal) {
  // Only the first one counts: a second Ctrl+C while the frame ends changes nothing.
  if (received == 0) received = signal;
}

}  // namespace

void InterruptSignals::Install() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write or read in progress goes on instead of failing
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int InterruptSignals::Received() { return received; }

const char* InterruptSignals::Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

}  // namespace app
