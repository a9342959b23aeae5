#pragma once
// Wraps a list so that it can be written as the root of a JSON document: {"target":[...]}.

#include <utility>
#include <vector>

#include "engine/services/Json.h"

namespace game {

template <class T>
struct Serialization {
  std::vector<T> target;

  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }
};

template <class T>
void to_json(eng::OrderedJson& json, const Serialization<T>& wrapper) {
  json = eng::OrderedJson::object();
  json["target"] = wrapper.target;
}

}  // namespace game
