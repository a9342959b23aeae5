/*
 * Turns a failed check into one line of text with its cause and place, then lets the current
 * policy decide between aborting and logging. The policy starts from the build type and can be
 * switched at run time. Breach returns to its caller under LogAndContinue, while
 * BreachWithoutSafePath ends in an abort under either policy.
 */
#include "engine/core/Contract.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/services/Log.h"

namespace eng::contract {

namespace {

#ifdef NDEBUG
constexpr OnBreach kBuildPolicy = OnBreach::LogAndContinue;
#else
constexpr OnBreach kBuildPolicy = OnBreach::Stop;
#endif

std::atomic<OnBreach> gPolicy{kBuildPolicy};

std::string Describe(std::string_view likelyCause, const SourceLocation& where) {
  std::string file = where.file_name();
  if (const size_t slash = file.rfind('/'); slash != std::string::npos) file.erase(0, slash + 1);
  return "Broken contract: " + std::string(likelyCause) + " (" + file + ":" + std::to_string(where.line()) + ")";
}

[[noreturn]] void Stop(const std::string& message) {
  // Straight to standard error and unbuffered: the process ends on the next line.
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled text is allocated with malloc, so it is copied into a string and then freed; if
  // demangling fails, the raw name is used.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return name;
}

OnBreach Policy() { return gPolicy.load(); }

void SetPolicy(OnBreach policy) { gPolicy.store(policy); }

void Breach(std::string_view likelyCause, const SourceLocation& where) {
  const std::string message = Describe(likelyCause, where);
  // Stop never returns, so the error line below is written only under LogAndContinue.
  if (Policy() == OnBreach::Stop) Stop(message);
  Log::Error(message);
}

void BreachWithoutSafePath(std::string_view likelyCause, const SourceLocation& where) {
  const std::string message = Describe(likelyCause, where);
  if (Policy() == OnBreach::LogAndContinue) Log::Error(message + "; there is no safe way on, stopping");
  std::fflush(stdout);  // keep the log written so far
  Stop(message);
}

}  // namespace eng::contract
