#pragma once
// The engine log. Every line the game writes goes through here so that tests can capture it and
// headless runs print it to standard output as "[info] text", "[warning] text", "[error] text".

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Replaces where lines go; nullptr restores standard output.
  static void SetSink(Sink sink);
  // The sink now in use (empty when lines go to standard output).
  static Sink CurrentSink();
  // Writes one line to standard output, bypassing any sink.
  static void WriteToStdout(LogLevel level, std::string_view text);
};

// One captured line.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

// Records every log line while alive, for tests and tools. Captures nest: each one restores the
// sink that was in place when it was created. Texts are matched as substrings.
class LogCapture {
 public:
  // With `echo`, lines also still reach the previous sink (or standard output).
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy: lines logged later do not change it.
  std::vector<LogLine> lines() const;
  // True when some line's text contains `text`.
  bool contains(std::string_view text) const;
  // Number of lines whose text contains `text`.
  int count(std::string_view text) const;
  // Same, only among lines of `level`.
  int count(LogLevel level, std::string_view text) const;
  void clear();

 private:
  void Record(LogLevel level, std::string_view text);

  Log::Sink previous_;
  bool echo_;
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace eng
