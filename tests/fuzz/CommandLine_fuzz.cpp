// The command line: the input split at NUL bytes into arguments.

#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  std::vector<std::string> args = {"skypatrol"};
  std::string current;
  for (const char c : fuzz::Text(data, size)) {
    if (c == '\0') {
      args.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const app::CommandLineResult result = app::ParseCommandLine(int(argv.size()), argv.data(), out, err);
  // Whatever runs has values a run can use.
  if (result.options && !(result.options->frameTime > 0 && result.options->frameTime < 1e300)) __builtin_trap();
  if (result.options && result.options->seconds && !(*result.options->seconds >= 0)) __builtin_trap();
  return 0;
}
