#pragma once
// The program's command line. Bad flags or values print a message on standard error and give
// exit code 2; --help prints the usage on standard output and gives 0.

#include <iosfwd>
#include <optional>

#include "app/ProgramOptions.h"

namespace app {

struct CommandLineResult {
  std::optional<ProgramOptions> options;  // set when the program should run
  int exitCode = 0;                       // the exit code when it should not
};

constexpr int kUsageExitCode = 2;

CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
