#pragma once
// The key-value preferences store: a JSON object in one file, written through atomically on every
// change so that nothing is lost on a crash. Values keep their type: reading a key as another type
// (an int as a string, a float as an int) gives the default. A damaged file is logged and the store
// starts empty; it never crashes the game.

#include "engine/services/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace eng {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  // The game's store: "prefs.json" in DataDirectory::Path(), reopened when that directory changes
  // (the returned object stays the same, only its content is reloaded).
  static Preferences& Shared();

  std::string GetString(const std::string& key, const std::string& def = "") const;
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file now (every change already does; kept for callers that save explicitly).
  void Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void Reopen(std::filesystem::path file);
  void SaveLocked() const;
  void Set(const std::string& key, OrderedJson value);

  std::filesystem::path file_;
  // Behind a pointer so that the files that only read and set preferences need no JSON library.
  std::unique_ptr<OrderedJson> values_;
  mutable std::mutex mutex_;
};

}  // namespace eng
