#pragma once
// SIGINT and SIGTERM on a headless run: instead of dying with the log cut short and no snapshot,
// the run notes the signal, finishes the frame it is in, and ends as if its time were up, with
// the shell's exit code for the signal (130 for SIGINT, 143 for SIGTERM).

namespace app {

class InterruptSignals {
 public:
  // Installs the handlers (once per process; later calls only clear what was received).
  static void Install();
  // The first signal received since Install, or 0.
  static int Received();
  // 128 + the signal, as a shell reports a process ended by it.
  static int ExitCodeFor(int signal) { return 128 + signal; }
  // "SIGINT", "SIGTERM".
  static const char* Name(int signal);
};

}  // namespace app
