#include "game/settings/SettingsFile.h"

#include <optional>

#include "engine/services/ConfigDirectory.h"
#include "engine/services/FileBackup.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/JsonReader.h"
#include "engine/services/Log.h"

namespace game {
namespace {

// Keeps the damaged bytes, writes the defaults in their place and says so.
PlayerSettings Reset(const std::filesystem::path& path, std::string_view bytes, const std::string& reason,
                     const PlayerSettings& defaults) {
  const std::optional<std::filesystem::path> backup = eng::FileBackup::Keep(path, bytes);
  // Written now, so that the next start does not warn about the same file again.
  eng::files::WriteAtomic(path, eng::ToIndentedJson(SettingsToJson(defaults)));
  eng::Log::Warning("The settings file " + path.string() + " is damaged (" + reason + "); the settings are reset to their defaults" +
                    (backup ? ". The old file is kept as " + backup->string() : ""));
  return defaults;
}

}  // namespace

std::filesystem::path SettingsFile::Path() { return eng::ConfigDirectory().Path() / kFileName; }

PlayerSettings SettingsFile::Load(const PlayerSettings& defaults, std::span<const std::string> qualities) {
  const std::filesystem::path path = Path();
  if (!eng::files::Exists(path)) return defaults;
  const std::optional<std::string> text = eng::files::ReadAll(path);
  if (!text) {
    // There but unreadable right now: keep it for the next run rather than overwrite it.
    eng::Log::Error("Cannot read the settings file " + path.string() + "; playing with the default settings this time");
    return defaults;
  }
  eng::JsonLimits limits;
  limits.maxBytes = kMaxBytes;
  const eng::JsonReadResult<eng::OrderedJson> json = eng::ReadOrderedJson(*text, limits);
  if (!json.value) return Reset(path, *text, json.error, defaults);
  SettingsReadResult read = SettingsFromJson(*json.value, defaults, qualities);
  if (!read.settings) return Reset(path, *text, read.error, defaults);
  return *read.settings;
}

bool SettingsFile::Save(const PlayerSettings& settings) {
  const std::filesystem::path path = Path();
  if (eng::files::WriteAtomic(path, eng::ToIndentedJson(SettingsToJson(settings)))) return true;
  eng::Log::Warning("The settings could not be saved to " + path.string() + "; they hold for this run only");
  return false;
}

}  // namespace game
