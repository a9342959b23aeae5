#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

// In enumerator order; a test checks every name round-trips.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPlus", "KeypadMinus", "KeypadEnter",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote", "Comma", "Period", "Slash",
    "Backslash", "BackQuote",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6",
    "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4",
    "JoystickButton5", "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9",
    "JoystickButton10", "JoystickButton11", "JoystickButton12", "JoystickButton13", "JoystickButton14",
    "JoystickButton15", "JoystickButton16", "JoystickButton17", "JoystickButton18", "JoystickButton19",
};

// Only spaces and underscores are dropped, so "Left_Shift" becomes "leftshift" while "-" survives
// as a key name of its own.
std::string Folded(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == ' ' || c == '_') continue;  // "left ctrl" and "LeftCtrl" are the same name
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char first.
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

std::unordered_map<std::string, KeyCode> BuildLookup() {
  std::unordered_map<std::string, KeyCode> lookup;
  for (int i = 1; i < kKeyCodeCount; ++i) lookup.emplace(Folded(kNames[i]), static_cast<KeyCode>(i));
  // Short names of input tables, folded.
  const std::pair<const char*, KeyCode> aliases[] = {
      {"leftctrl", KeyCode::LeftControl}, {"rightctrl", KeyCode::RightControl},
      {"enter", KeyCode::Return},         {"esc", KeyCode::Escape},
      {"up", KeyCode::UpArrow},           {"down", KeyCode::DownArrow},
      {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
      {"backspace", KeyCode::Backspace},  {"pageup", KeyCode::PageUp},
      {"pagedown", KeyCode::PageDown},    {"-", KeyCode::Minus},
      {"=", KeyCode::Equals},             {"[", KeyCode::LeftBracket},
      {"]", KeyCode::RightBracket},       {";", KeyCode::Semicolon},
      {"'", KeyCode::Quote},              {",", KeyCode::Comma},
      {".", KeyCode::Period},             {"/", KeyCode::Slash},
      {"\\", KeyCode::Backslash},         {"`", KeyCode::BackQuote},
      {"[+]", KeyCode::KeypadPlus},       {"[-]", KeyCode::KeypadMinus},
  };
  for (const auto& [name, key] : aliases) lookup.emplace(name, key);
  for (int d = 0; d <= 9; ++d) {
    lookup.emplace(std::to_string(d), static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d));
    std::string keypad = "[";
    keypad.append(std::to_string(d)).push_back(']');
    lookup.emplace(std::move(keypad), static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d));
  }
  for (int b = 0; b <= 6; ++b) lookup.emplace("mouse" + std::to_string(b), MouseButtonKey(b));
  for (int b = 0; b <= 19; ++b) {
    lookup.emplace("joystickbutton" + std::to_string(b),
                   static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b));
  }
  return lookup;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // Built once, on the first call, and only read afterwards.
  static const std::unordered_map<std::string, KeyCode> lookup = BuildLookup();
  const std::string folded = Folded(name);
  // A name made only of spaces and underscores also ends up here.
  if (folded.empty()) return std::nullopt;
  // "None" is a known name, so it yields a value, unlike an unknown name, which yields nullopt.
  if (folded == "none") return KeyCode::None;
  const auto it = lookup.find(folded);
  if (it == lookup.end()) return std::nullopt;
  return it->second;
}

std::string_view KeyCodeName(KeyCode key) {
  const int i = static_cast<int>(key);
  // Rejects negative values and Count itself before the table is indexed.
  if (i <= 0 || i >= kKeyCodeCount) return kNames[0];
  return kNames[i];
}

}  // namespace eng
