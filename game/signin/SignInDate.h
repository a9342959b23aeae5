#pragma once
// One day of a sign-in cycle: its calendar date ("yyyy-MM-dd") and whether it is signed.
// Field order is the member order of the stored form.

#include <string>

#include "engine/services/JsonFwd.h"

namespace game {

struct SignInDate {
  std::string dateVal;  // "yyyy-MM-dd"
  bool sign = false;

  friend bool operator==(const SignInDate&, const SignInDate&) = default;
};

// Defined in SignInDate.cpp: most files that include the record never convert it.
ENG_JSON_ORDERED_RECORD_DECLARATION(SignInDate)

}  // namespace game
