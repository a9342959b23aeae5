#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace e2e {

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool NamesDataDir(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--data-dir" || a.rfind("--data-dir=", 0) == 0) return true;
  }
  return false;
}

}  // namespace

std::string GameBinary() {
  const char* binary = std::getenv("GAME_BINARY");
  EXPECT_NE(binary, nullptr) << "GAME_BINARY must name the game executable (CTest sets it)";
  return binary ? binary : "false";
}

RunResult RunGame(const std::vector<std::string>& args, const eng::test::TempDirectory& work,
                  const std::vector<std::string>& wrapper) {
  // exec: a crash shows as a signal, not as the shell's exit code 128+N.
  std::string command = "exec";
  for (const std::string& w : wrapper) command += " " + ShellQuoted(w);
  command += " " + ShellQuoted(GameBinary());
  if (!NamesDataDir(args)) command += " --data-dir " + ShellQuoted((work / "data").string());
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  const std::string outFile = (work / "stdout.txt").string();
  const std::string errFile = (work / "stderr.txt").string();
  command += " >" + ShellQuoted(outFile) + " 2>" + ShellQuoted(errFile) + " </dev/null";

  RunResult result;
  const int status = std::system(command.c_str());
  if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadFile(outFile);
  result.err = ReadFile(errFile);
  return result;
}

std::string WriteFile(const eng::test::TempDirectory& work, const std::string& name, const std::string& text) {
  const std::string path = (work / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace e2e
