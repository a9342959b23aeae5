#include "game/channel/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/services/Log.h"

namespace game {

const nlohmann::json* JsonFieldReader::Find(std::string_view key) const {
  const auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

void JsonFieldReader::WrongType(std::string_view key, std::string_view expected, const nlohmann::json& value) const {
  ++wrongTypes_;
  eng::Log::Error(record_ + "." + std::string(key) + " should be " + std::string(expected) + ", not " +
                  value.type_name() + "; the value is ignored");
}

bool JsonFieldReader::Read(std::string_view key, std::string& out) const {
  const nlohmann::json* value = Find(key);
  if (!value) return false;
  if (!value->is_string()) {
    WrongType(key, "a string", *value);
    return false;
  }
  out = value->get<std::string>();
  return true;
}

bool JsonFieldReader::Read(std::string_view key, int& out) const {
  const nlohmann::json* value = Find(key);
  if (!value) return false;
  // 3.0 is accepted as 3; 2.5 or a number beyond int is refused rather than cut.
  const bool number = value->is_number();
  const double d = number ? value->get<double>() : 0.0;
  if (!number || d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    WrongType(key, "a whole number", *value);
    return false;
  }
  out = value->is_number_integer() ? static_cast<int>(value->get<int64_t>()) : static_cast<int>(d);
  return true;
}

bool JsonFieldReader::Read(std::string_view key, bool& out) const {
  const nlohmann::json* value = Find(key);
  if (!value) return false;
  if (!value->is_boolean()) {
    WrongType(key, "true or false", *value);
    return false;
  }
  out = value->get<bool>();
  return true;
}

bool JsonFieldReader::Read(std::string_view key, std::vector<std::string>& out) const {
  const nlohmann::json* array = Array(key);
  if (!array) return false;
  std::vector<std::string> entries;
  for (const nlohmann::json& entry : *array) {
    if (entry.is_string()) {
      entries.push_back(entry.get<std::string>());
    } else {
      WrongType(std::string(key) + "[]", "a string", entry);
    }
  }
  out = std::move(entries);
  return true;
}

const nlohmann::json* JsonFieldReader::Object(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (value && !value->is_object()) {
    WrongType(key, "an object", *value);
    return nullptr;
  }
  return value;
}

const nlohmann::json* JsonFieldReader::Array(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (value && !value->is_array()) {
    WrongType(key, "a list", *value);
    return nullptr;
  }
  return value;
}

}  // namespace game
