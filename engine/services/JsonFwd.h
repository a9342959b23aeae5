#pragma once
// The game's JSON types by name only, for headers that declare functions taking or returning JSON
// or records that convert to it. The whole library is one of the heaviest headers the game
// compiles; only the files that really build or read JSON include it, through
// engine/services/Json.h (or <nlohmann/json.hpp>).

#include <nlohmann/json_fwd.hpp>

namespace eng {

using OrderedJson = nlohmann::ordered_json;

}  // namespace eng

// Declares the OrderedJson conversions of a record whose ENG_JSON_ORDERED_RECORD_DEFINITION
// (engine/services/Json.h) is in its own .cpp file. Use at namespace scope of the record.
#define ENG_JSON_ORDERED_RECORD_DECLARATION(Type)     \
  void to_json(::eng::OrderedJson&, const Type&);     \
  void from_json(const ::eng::OrderedJson&, Type&);
