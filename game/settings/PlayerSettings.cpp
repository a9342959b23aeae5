#include "game/settings/PlayerSettings.h"

#include <algorithm>

#include "engine/services/Json.h"
#include "engine/services/JsonReader.h"

namespace game {
namespace {

using eng::OrderedJson;

// Reads one key of the settings object into its field; a key that is absent keeps the field.
// Each Read* returns the reason the value is refused, or nothing.
class FieldReader {
 public:
  // Keeps a reference to the object, which must outlive the reader.
  explicit FieldReader(const OrderedJson& object) : object_(object) {}

  void WholeNumber(const char* key, int& field, int minimum, int maximum) {
    const OrderedJson* value = Find(key);
    if (!value) return;
    // A number written with a fraction, such as 1280.0, is refused too, because JSON stores it as
    // floating point.
    if (!value->is_number_integer()) return Refuse(key, *value, "a whole number");
    // Read as 64 bits so that the range check sees the real number: 4294968576 would narrow to
    // 1280 in a 32-bit int and pass.
    const int64_t number = value->get<int64_t>();
    if (number < minimum || number > maximum) {
      return Refuse(key, *value, "within " + std::to_string(minimum) + ".." + std::to_string(maximum));
    }
    field = static_cast<int>(number);
  }

  void Flag(const char* key, bool& field) {
    const OrderedJson* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) return Refuse(key, *value, "true or false");
    field = value->get<bool>();
  }

  // A text that must be one of `choices`.
  void Choice(const char* key, std::span<const std::string> choices, std::string& field) {
    const OrderedJson* value = Find(key);
    if (!value) return;
    // The type test comes first, so the text is taken only from a value that is a string.
    if (!value->is_string() || std::find(choices.begin(), choices.end(), value->get<std::string>()) == choices.end()) {
      return Refuse(key, *value, "one of " + Listed(choices));
    }
    field = value->get<std::string>();
  }

  const std::string& error() const { return error_; }

 private:
  const OrderedJson* Find(const char* key) const {
    // Returning null makes every later key look absent, which leaves its field alone and keeps the
    // first message.
    if (!error_.empty()) return nullptr;  // the first fault is the one reported
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  void Refuse(const char* key, const OrderedJson& value, const std::string& expected) {
    error_ = std::string("\"") + key + "\" is " + eng::DescribeJsonValue(value) + ", not " + expected;
  }
  static std::string Listed(std::span<const std::string> choices) {
    std::string out;
    for (const std::string& choice : choices) out += (out.empty() ? "\"" : ", \"") + choice + "\"";
    // With no choices at all, any value given for the key is refused.
    return out.empty() ? "(none)" : out;
  }

  const OrderedJson& object_;
  std::string error_;
};

// Indexed by the value of ControlScheme, so the order here must match the enum's.
const std::string kSchemeNames[] = {"keyboard", "onScreen"};

}  // namespace

std::string_view ControlSchemeName(ControlScheme scheme) { return kSchemeNames[static_cast<int>(scheme)]; }

OrderedJson SettingsToJson(const PlayerSettings& s) {
  return {{"width", s.width},
          {"height", s.height},
          {"fullscreen", s.fullscreen},
          {"vsync", s.vsync},
          {"quality", s.quality},
          {"masterVolume", s.masterVolume},
          {"musicVolume", s.musicVolume},
          {"effectsVolume", s.effectsVolume},
          {"controls", ControlSchemeName(s.controls)},
          {"invertPitch", s.invertPitch}};
}

SettingsReadResult SettingsFromJson(const OrderedJson& json, const PlayerSettings& defaults,
                                    std::span<const std::string> qualities) {
  if (!json.is_object()) return {std::nullopt, "the text is " + eng::DescribeJsonValue(json) + ", not an object"};
  PlayerSettings s = defaults;
  FieldReader read(json);
  read.WholeNumber("width", s.width, PlayerSettings::kMinWidth, PlayerSettings::kMaxWidth);
  read.WholeNumber("height", s.height, PlayerSettings::kMinHeight, PlayerSettings::kMaxHeight);
  read.Flag("fullscreen", s.fullscreen);
  read.Flag("vsync", s.vsync);
  read.Choice("quality", qualities, s.quality);
  read.WholeNumber("masterVolume", s.masterVolume, 0, PlayerSettings::kMaxVolume);
  read.WholeNumber("musicVolume", s.musicVolume, 0, PlayerSettings::kMaxVolume);
  read.WholeNumber("effectsVolume", s.effectsVolume, 0, PlayerSettings::kMaxVolume);
  std::string scheme(ControlSchemeName(s.controls));
  read.Choice("controls", kSchemeNames, scheme);
  // Choice lets only the two known names through, and an absent key leaves the default's name in
  // `scheme`, so comparing with one name is enough.
  s.controls = scheme == kSchemeNames[1] ? ControlScheme::OnScreen : ControlScheme::Keyboard;
  read.Flag("invertPitch", s.invertPitch);
  if (!read.error().empty()) return {std::nullopt, read.error()};
  return {s, ""};
}

}  // namespace game
