#pragma once
// One day of a sign-in cycle: its calendar date ("yyyy-MM-dd") and whether it is signed.
// Field order is the member order of the stored form.

#include <string>

#include "engine/services/Json.h"

namespace game {

struct SignInDate {
  std::string dateVal;  // "yyyy-MM-dd"
  bool sign = false;

  friend bool operator==(const SignInDate&, const SignInDate&) = default;
};

ENG_JSON_ORDERED_RECORD(SignInDate, dateVal, sign)

}  // namespace game
