#pragma once
// Messages sent to a scene object's components by name, with one argument or none.
// A component declares what it answers in its constructor:
//     OnMessage("ApplyDamage", &DamageManager::ApplyDamage);
// Arguments travel as std::any; numbers convert between int, float and double, and a C string
// reaches a std::string handler.

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

using MessageArg = std::any;

namespace detail {

// Converts `arg` to the handler's parameter type; false if it cannot.
template <class A>
bool ConvertMessageArg(const MessageArg& arg, A& out) {
  if (!arg.has_value()) {
    out = A{};
    return true;
  }
  if (const A* exact = std::any_cast<A>(&arg)) {
    out = *exact;
    return true;
  }
  if constexpr (std::is_arithmetic_v<A>) {
    if (const int* i = std::any_cast<int>(&arg)) return out = static_cast<A>(*i), true;
    if (const float* f = std::any_cast<float>(&arg)) return out = static_cast<A>(*f), true;
    if (const double* d = std::any_cast<double>(&arg)) return out = static_cast<A>(*d), true;
  }
  if constexpr (std::is_same_v<A, std::string>) {
    if (const char* const* s = std::any_cast<const char*>(&arg)) return out = *s, true;
  }
  return false;
}

}  // namespace detail

struct MessageHandler {
  std::string name;
  // Returns false when the argument did not fit the handler.
  std::function<bool(const MessageArg&)> call;
};

}  // namespace eng
