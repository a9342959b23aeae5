/*
 * Runs the game executable for tests and gathers its exit code and output through stdout.txt and
 * stderr.txt in the test's work directory. RunGame does this in one blocking call, through the
 * shell. StartGame, an optional WaitForOutput and StopGame split the same job in that order,
 * linked by the pid in RunningGame and by those two file names. Another run in the same directory
 * overwrites both files, so read what you need from them first.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Random.h"

namespace e2e {

namespace {

// A single quote cannot stand inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Spaces, $ and the like then reach the program
// unchanged.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool Names(const std::vector<std::string>& args, const std::string& flag) {
  for (const std::string& a : args) {
    // rfind from position 0 tests only the start of the argument, so --seed=5 counts as naming
    // --seed, while --seeds does not.
    if (a == flag || a.rfind(flag + "=", 0) == 0) return true;
  }
  return false;
}

bool NamesDataDir(const std::vector<std::string>& args) { return Names(args, "--data-dir"); }

// The headless run's own frame time, written out exactly (17 digits give the same double back).
std::string HeadlessFrameTime() {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", 1.0 / 60.0);
  return text;
}

}  // namespace

std::string GameBinary() {
  const char* binary = std::getenv("GAME_BINARY");
  EXPECT_NE(binary, nullptr) << "GAME_BINARY must name the game executable (CTest sets it)";
  // Through RunGame's shell, false ends with exit code 1, so a run without the variable still
  // fails; a string built from null would be undefined behaviour.
  return binary ? binary : "false";
}

RunResult RunGame(const std::vector<std::string>& args, const eng::test::TempDirectory& work,
                  const std::vector<std::string>& wrapper) {
  // exec: a crash shows as a signal, not as the shell's exit code 128+N.
  std::string command = "exec";
  // The wrapper comes first and receives the game with its arguments as its own trailing
  // arguments, so the exit status seen below is then the wrapper's.
  for (const std::string& w : wrapper) command += " " + ShellQuoted(w);
  command += " " + ShellQuoted(GameBinary());
  if (!NamesDataDir(args)) command += " --data-dir " + ShellQuoted((work / "data").string());
  if (!wrapper.empty() && !Names(args, "--frame-time")) command += " --frame-time " + HeadlessFrameTime();
  if (!wrapper.empty() && !Names(args, "--seed")) command += " --seed " + std::to_string(eng::Random::kDefaultSeed);
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  const std::string outFile = (work / "stdout.txt").string();
  const std::string errFile = (work / "stderr.txt").string();
  command += " >" + ShellQuoted(outFile) + " 2>" + ShellQuoted(errFile) + " </dev/null";

  RunResult result;
  const int status = std::system(command.c_str());
  // system gives -1 when no child could be started, and a run ended by a signal fails WIFEXITED;
  // either way exitCode keeps its -1.
  if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadFile(outFile);
  result.err = ReadFile(errFile);
  return result;
}

RunningGame StartGame(const std::vector<std::string>& args, const eng::test::TempDirectory& work) {
  std::vector<std::string> argv = {GameBinary()};
  if (!NamesDataDir(args)) argv.insert(argv.end(), {"--data-dir", (work / "data").string()});
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string outFile = (work / "stdout.txt").string();
  const std::string errFile = (work / "stderr.txt").string();

  RunningGame game;
  game.pid = ::fork();
  if (game.pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv(raw[0], raw.data());
    ::_exit(127);
  }
  EXPECT_GT(game.pid, 0) << "fork failed";
  return game;
}

RunResult StopGame(RunningGame& game, const eng::test::TempDirectory& work, int signal) {
  RunResult result;
  // This makes a second call harmless, and keeps kill away from 0 and -1, which address many
  // processes at once.
  if (game.pid <= 0) return result;
  if (signal != 0) ::kill(game.pid, signal);
  int status = 0;
  // A signal that arrives in the test process can interrupt the wait, so it is repeated. Output is
  // read only after the program has ended and can write no more.
  while (::waitpid(game.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Once waited for, the pid may be given to another process, so it is forgotten here.
  game.pid = -1;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadFile((work / "stdout.txt").string());
  result.err = ReadFile((work / "stderr.txt").string());
  return result;
}

bool WaitForOutput(const eng::test::TempDirectory& work, const std::string& text, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Each pass rereads the whole file. The loop does not notice that the program has ended, so a
  // missing text costs the full time, and with zero seconds the file is not read at all.
  while (std::chrono::steady_clock::now() < deadline) {
    if (ReadFile((work / "stdout.txt").string()).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::string WriteFile(const eng::test::TempDirectory& work, const std::string& name, const std::string& text) {
  const std::string path = (work / name).string();
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // path is handed on. Directories in the name must already exist.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool InOrder(const std::string& log, const std::vector<std::string>& texts) {
  size_t at = 0;
  for (const std::string& text : texts) {
    at = log.find(text, at);
    if (at == std::string::npos) return false;
    // The search resumes behind the match, so texts cannot overlap: in the log "ab", the texts
    // "ab" and "b" fail, because nothing is left after position 2.
    at += text.size();
  }
  return true;
}

std::string Cell(const std::string& name, const std::string& parameter) {
  return "[info] <color=#005aff> ============== Cell: " + name + " , parame: " + parameter + " ============ </color>";
}

}  // namespace e2e
