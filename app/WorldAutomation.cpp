#include "app/WorldAutomation.h"

#include "engine/channel/ActivityBridge.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/ui/UIRaycaster.h"

namespace app {

WorldAutomation::WorldAutomation(eng::World& world) : world_(world) { eng::Input::Of(world_); }

namespace {

// The input table's names, for an error text: "Horizontal", "Vertical", ...
std::string AxisNames(const eng::Input& input) {
  std::string names;
  for (const eng::InputAxisDefinition& axis : input.axes()) {
    const std::string quoted = "\"" + axis.name + "\"";
    if (names.find(quoted) == std::string::npos) names += (names.empty() ? "" : ", ") + quoted;
  }
  return names;
}

}  // namespace

std::optional<std::string> WorldAutomation::Check(const ScriptAction& action) const {
  if (action.kind == ScriptActionKind::Key && !eng::KeyCodeFromName(action.name)) {
    return "unknown key \"" + action.name + "\" (names such as \"E\", \"Space\", \"left ctrl\", \"Mouse0\")";
  }
  const bool named = action.kind == ScriptActionKind::Axis || action.kind == ScriptActionKind::Button;
  const eng::Input& input = eng::Input::Of(world_);
  if (named && !input.HasAxis(action.name)) {
    const char* what = action.kind == ScriptActionKind::Axis ? "axis" : "button";
    return std::string("unknown ") + what + " \"" + action.name + "\" (the input table has " + AxisNames(input) + ")";
  }
  return std::nullopt;
}

// A failed click already says why in a warning line. The platform's alert dialog is modal, as it
// is for a player: while it shows, only its own button can be pressed.
void WorldAutomation::Click(std::string_view path) {
  eng::ActivityBridge& bridge = eng::ActivityBridge::Current();
  if (path == eng::ActivityBridge::kAlertButtonPath) {
    if (!bridge.PressAlertButton()) eng::Log::Warning("Click: no alert dialog is open");
    return;
  }
  if (bridge.openAlert()) {
    eng::Log::Warning("Click: \"" + std::string(path) + "\" is behind the open alert dialog; press " +
                      std::string(eng::ActivityBridge::kAlertButtonPath) + " first");
    return;
  }
  eng::UIRaycaster::ClickPath(world_, path);
}

void WorldAutomation::SetKey(std::string_view key, bool down) {
  if (const std::optional<eng::KeyCode> code = eng::KeyCodeFromName(key)) eng::Input::Of(world_).SetKey(*code, down);
}

void WorldAutomation::SetAxis(std::string_view axis, float value) { eng::Input::Of(world_).SetAxisValue(axis, value); }

void WorldAutomation::SetButton(std::string_view button, bool down) { eng::Input::Of(world_).SetButton(button, down); }

void WorldAutomation::SetMouseButton(int button, bool down) { eng::Input::Of(world_).SetMouseButton(button, down); }

// Scripts count from the window's top left, as a player sees it; the input model from the bottom.
void WorldAutomation::SetPointer(float x, float y) {
  const float height = static_cast<float>(world_.app().screenHeight);
  eng::Input::Of(world_).SetMousePosition({x, height - y});
}

void WorldAutomation::Send(std::string_view objectName, std::string_view message, const std::string& argument) {
  // An active object of that name wins over a hidden one listed before it.
  eng::GameObject* object = world_.Find(objectName);
  if (!object) object = world_.FindIncludingInactive(objectName);
  if (!object) {
    eng::Log::Warning("script: no object named " + std::string(objectName) + " for message " + std::string(message));
    return;
  }
  object->SendMessage(message, argument);
}

void WorldAutomation::Quit() { world_.app().Quit(0); }

}  // namespace app
