#pragma once
// Contracts: checks of what the code itself promises (a programmer's mistake when they fail), as
// opposed to bad content or outside input, which stay log lines with a safe value.
//
// A broken contract says what was expected and the likely cause. Debug and test builds stop at
// once with that message on standard error (a test sees it as a death), so the mistake is found
// where it happens; release builds write it as an error line and carry on along the caller's
// safe path:
//
//   if (!contract::Holds(scene != nullptr, "World::activeScene(): no active scene (the world is being torn down?)"))
//     return fallback;

#include "engine/core/SourceLocation.h"
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

namespace eng::contract {

enum class OnBreach {
  Stop,             // message on standard error, then abort (debug and test builds)
  LogAndContinue,   // an error line; the caller takes its safe path (release builds)
};

// What a broken contract does in this build.
OnBreach Policy();
// Tests of the release path switch it for a while (ScopedPolicy); nothing else changes it.
void SetPolicy(OnBreach policy);

// True when `condition` holds. Otherwise reports `likelyCause` with the place of the check and,
// under LogAndContinue, returns false.
inline bool Holds(bool condition, std::string_view likelyCause,
                  SourceLocation where = SourceLocation::current());

// The same, for a cause that names values of the moment (an index, a name): `describeCause` builds
// the text only once the contract is broken, so a check that holds costs no string.
template <class DescribeCause>
  requires std::invocable<DescribeCause> && std::convertible_to<std::invoke_result_t<DescribeCause>, std::string_view>
bool Holds(bool condition, DescribeCause&& describeCause, SourceLocation where = SourceLocation::current());

// Reports a broken contract (see Holds). Returns only under LogAndContinue.
void Breach(std::string_view likelyCause, const SourceLocation& where);

// Reports, then stops even in release builds: for a broken contract with no safe path at all
// (nothing to hand back, and going on would touch freed memory).
[[noreturn]] void BreachWithoutSafePath(std::string_view likelyCause, const SourceLocation& where);

// A type's name as written in code ("eng::GameObject"), for messages.
std::string TypeName(const std::type_info& type);

class ScopedPolicy {
 public:
  explicit ScopedPolicy(OnBreach policy) : previous_(Policy()) { SetPolicy(policy); }
  ~ScopedPolicy() { SetPolicy(previous_); }
  ScopedPolicy(const ScopedPolicy&) = delete;
  ScopedPolicy& operator=(const ScopedPolicy&) = delete;

 private:
  OnBreach previous_;
};

inline bool Holds(bool condition, std::string_view likelyCause, SourceLocation where) {
  if (condition) [[likely]]
    return true;
  Breach(likelyCause, where);
  return false;
}

template <class DescribeCause>
  requires std::invocable<DescribeCause> && std::convertible_to<std::invoke_result_t<DescribeCause>, std::string_view>
bool Holds(bool condition, DescribeCause&& describeCause, SourceLocation where) {
  if (condition) [[likely]]
    return true;
  const std::string cause(describeCause());
  Breach(cause, where);
  return false;
}

}  // namespace eng::contract
