#pragma once
// Readable, stable names for the cases of parameterised suites. CTest lists each case by its
// generated name (never by printing the parameter, which gives byte dumps with pointers in them),
// so every INSTANTIATE_TEST_SUITE_P passes a generator:
//   INSTANTIATE_TEST_SUITE_P(Flags, BadCommandLine, testing::Values(...),
//                            test_names::NamedBy([](const BadFlags& f) { return f.what; }));

#include <cctype>
#include <string>
#include <string_view>

namespace test_names {

// The letters and digits of `text`, every other run of characters one '_', and a minus sign
// before a digit spelt out: "--seconds -1" -> "seconds_minus_1", "1.5" -> "1_5".
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool signOfNumber = c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                              (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])));
    if (c < 0x80 && std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (signOfNumber) {
      name += name.empty() || name.back() == '_' ? "minus_" : "_minus_";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: each case is named CaseName(describe(param)).
template <class Describe>
auto NamedBy(Describe describe) {
  return [describe](const auto& info) { return CaseName(describe(info.param)); };
}

}  // namespace test_names
