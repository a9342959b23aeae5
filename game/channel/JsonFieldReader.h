#pragma once
// Reads the fields of a JSON object sent by the channel SDK without trusting it: a value of the
// wrong type is reported with the record and key in an error line and leaves the field as it was,
// so bad input gives a safe value instead of a crash.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class JsonFieldReader {
 public:
  // `record` names the record in error lines ("PelloADConfig").
  JsonFieldReader(const nlohmann::json& object, std::string record) : object_(object), record_(std::move(record)) {}

  // Each returns true when the key held a value of the right type (and `out` was set). A missing
  // key or a null value returns false quietly; a wrong type returns false after an error line.
  bool Read(std::string_view key, std::string& out) const;
  bool Read(std::string_view key, int& out) const;
  bool Read(std::string_view key, bool& out) const;
  // Non-string entries are reported and skipped.
  bool Read(std::string_view key, std::vector<std::string>& out) const;
  // The nested object under `key`, or null (with an error line when the key holds something else).
  const nlohmann::json* Object(std::string_view key) const;
  // The nested array under `key`, or null (with an error line when the key holds something else).
  const nlohmann::json* Array(std::string_view key) const;
  // Values of the wrong type met so far (each one also had its error line), for records that
  // cannot be used at all with one of them wrong.
  int wrongTypes() const { return wrongTypes_; }

 private:
  // The value under `key`, or null when missing or JSON null.
  const nlohmann::json* Find(std::string_view key) const;
  void WrongType(std::string_view key, std::string_view expected, const nlohmann::json& value) const;

  const nlohmann::json& object_;
  std::string record_;
  mutable int wrongTypes_ = 0;
};

}  // namespace game
