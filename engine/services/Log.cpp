#include "engine/services/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
};

LogState& State() {
  static LogState state;
  return state;
}

// A piped standard output is fully buffered; a killed headless run must still keep its log.
void MakeStdoutLineBuffered() {
  static std::once_flag once;
  std::call_once(once, [] { std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ); });
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Copy the sink so that a sink may log or replace itself without deadlocking.
  Sink sink = CurrentSink();
  if (sink) {
    sink(level, text);
  } else {
    WriteToStdout(level, text);
  }
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

Log::Sink Log::CurrentSink() {
  const std::lock_guard lock(State().mutex);
  return State().sink;
}

void Log::WriteToStdout(LogLevel level, std::string_view text) {
  MakeStdoutLineBuffered();
  std::string line;
  line.reserve(text.size() + 12);
  line += '[';
  line += LogLevelName(level);
  line += "] ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace eng
