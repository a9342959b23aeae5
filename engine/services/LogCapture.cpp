/*
 * Collects log lines by installing itself as the log's sink, and answers substring queries about
 * them. Lines may arrive from other threads, so mutex_ guards lines_. Nested captures must end in
 * reverse order of creation, because each destructor puts back the sink saved at construction.
 */
#include "engine/services/Log.h"

namespace eng {

LogCapture::LogCapture(bool echo) : previous_(Log::CurrentSink()), echo_(echo) {
  Log::SetSink([this](LogLevel level, std::string_view text) { Record(level, text); });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

void LogCapture::Record(LogLevel level, std::string_view text) {
  {
    // The lock ends before the echo, so the previous sink can query this capture without
    // deadlocking.
    const std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  }
  if (!echo_) return;
  if (previous_) {
    previous_(level, text);
  } else {
    Log::WriteToStdout(level, text);
  }
}

std::vector<LogLine> LogCapture::lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  int n = 0;
  // An empty `text` is found in every line, so it counts them all.
  for (const LogLine& line : lines_) n += line.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

int LogCapture::count(LogLevel level, std::string_view text) const {
  const std::lock_guard lock(mutex_);
  int n = 0;
  for (const LogLine& line : lines_) {
    n += line.level == level && line.text.find(text) != std::string::npos ? 1 : 0;
  }
  return n;
}

void LogCapture::clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace eng
