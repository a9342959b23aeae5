#pragma once
// What an animator reports about the state a layer is in (or is moving to).

#include <string_view>

namespace eng {

struct AnimatorStateInfo {
  int fullPathHash = 0;      // hash of "<layer>.<state>"; 0 when there is no such state
  int shortNameHash = 0;     // hash of the state name alone
  float normalizedTime = 0;  // 0..1 through the first pass, 1.5 halfway through the second
  float length = 0;          // seconds of one pass at speed 1
  float speed = 1;
  bool loop = false;

  // True when `name` is the state's full name ("Base Layer.Active") or its short name ("Death").
  bool IsName(std::string_view name) const;
};

}  // namespace eng
