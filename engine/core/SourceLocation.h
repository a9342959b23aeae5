#pragma once
// Where a call was written, for contract messages: std::source_location where the compiler has
// it. clang 14 with libstdc++ 12 (the sanitizer and fuzzing builds) lacks the builtin that
// libstdc++'s <source_location> needs, so there a stand-in with the same two members we use.

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace eng {
using SourceLocation = std::source_location;
}  // namespace eng
#else
namespace eng {
struct SourceLocation {
  static constexpr SourceLocation current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept {
    return SourceLocation{file, line};
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }

  const char* file_ = "";
  unsigned line_ = 0;
};
}  // namespace eng
#endif
