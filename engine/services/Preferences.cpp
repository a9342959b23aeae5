#include "engine/services/Preferences.h"

#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/JsonReader.h"
#include "engine/services/Log.h"

#include <limits>

namespace eng {
namespace {

constexpr const char* kSharedFileName = "prefs.json";

}  // namespace

Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file)), values_(std::make_unique<OrderedJson>(OrderedJson::object())) {
  Load();
}

Preferences::~Preferences() = default;

Preferences& Preferences::Shared() {
  static Preferences shared(DataDirectory::Path() / kSharedFileName);
  // The path is worked out on each call, which is how a changed data directory is noticed.
  std::filesystem::path wanted = DataDirectory::Path() / kSharedFileName;
  if (wanted != shared.file()) shared.Reopen(std::move(wanted));
  return shared;
}

void Preferences::Reopen(std::filesystem::path file) {
  // The path and the values change under one lock, so no setter can write the old directory's
  // values into the new file.
  const std::lock_guard lock(mutex_);
  file_ = std::move(file);
  Load();
}

void Preferences::Load() {
  *values_ = OrderedJson::object();
  const std::optional<std::string> text = files::ReadAll(file_);
  if (!text) return;  // a first start has no file yet
  JsonReadResult<OrderedJson> parsed = ReadOrderedJson(*text);
  if (!parsed.value || !parsed.value->is_object()) {
    const std::string why = parsed.value ? "not a JSON object" : parsed.error;
    Log::Warning("Preferences file " + file_.string() + " is damaged (" + why + "); starting with empty preferences");
    return;
  }
  *values_ = std::move(*parsed.value);
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
  const std::lock_guard lock(mutex_);
  const auto it = values_->find(key);
  return it != values_->end() && it->is_string() ? it->get<std::string>() : def;
}

int Preferences::GetInt(const std::string& key, int def) const {
  const std::lock_guard lock(mutex_);
  const auto it = values_->find(key);
  if (it == values_->end() || !it->is_number_integer()) return def;
  // Read unsigned values as unsigned: 18446744073709551615 as an int64 would wrap around to -1.
  if (it->is_number_unsigned()) {
    const uint64_t value = it->get<uint64_t>();
    return value <= uint64_t(std::numeric_limits<int>::max()) ? int(value) : def;
  }
  const int64_t value = it->get<int64_t>();
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? int(value) : def;
}

float Preferences::GetFloat(const std::string& key, float def) const {
  const std::lock_guard lock(mutex_);
  const auto it = values_->find(key);
  return it != values_->end() && it->is_number_float() ? float(it->get<double>()) : def;
}

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, double(value)); }

void Preferences::Set(const std::string& key, OrderedJson value) {
  const std::lock_guard lock(mutex_);
  (*values_)[key] = std::move(value);
  SaveLocked();
}

bool Preferences::HasKey(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  return values_->contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
  const std::lock_guard lock(mutex_);
  if (values_->erase(key) > 0) SaveLocked();
}

void Preferences::DeleteAll() {
  const std::lock_guard lock(mutex_);
  *values_ = OrderedJson::object();
  SaveLocked();
}

void Preferences::Save() {
  const std::lock_guard lock(mutex_);
  SaveLocked();
}

void Preferences::SaveLocked() const {
  // WriteAtomic logs its own failure; the values stay in memory so the game carries on.
  files::WriteAtomic(file_, ToIndentedJson(*values_));
}

}  // namespace eng
