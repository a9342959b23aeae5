#include "app/WorldAutomation.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace app {

namespace {
void Unavailable(std::string_view what) {
  eng::Log::Warning("script: " + std::string(what) + " needs the input model, which this build lacks");
}
}  // namespace

std::optional<std::string> WorldAutomation::Check(const ScriptAction&) const { return std::nullopt; }

void WorldAutomation::Click(std::string_view path) { Unavailable("click " + std::string(path)); }

void WorldAutomation::SetKey(std::string_view key, bool) { Unavailable("key " + std::string(key)); }

void WorldAutomation::SetAxis(std::string_view axis, float) { Unavailable("axis " + std::string(axis)); }

void WorldAutomation::SetButton(std::string_view button, bool) { Unavailable("button " + std::string(button)); }

void WorldAutomation::Send(std::string_view objectName, std::string_view message, const std::string& argument) {
  eng::GameObject* object = world_.FindIncludingInactive(objectName);
  if (!object) {
    eng::Log::Warning("script: no object named " + std::string(objectName) + " for message " + std::string(message));
    return;
  }
  object->SendMessage(message, argument);
}

void WorldAutomation::Quit() { world_.app().Quit(0); }

}  // namespace app
