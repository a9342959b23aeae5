#pragma once
// Automation against the running world: keys, axes and buttons go to the input model, clicks to
// the UI, messages to scene objects by name (inactive and surviving objects included).

#include "app/AutomationTarget.h"

namespace eng {
class World;
}

namespace app {

class WorldAutomation : public AutomationTarget {
 public:
  explicit WorldAutomation(eng::World& world) : world_(world) {}

  std::optional<std::string> Check(const ScriptAction& action) const override;
  void Click(std::string_view path) override;
  void SetKey(std::string_view key, bool down) override;
  void SetAxis(std::string_view axis, float value) override;
  void SetButton(std::string_view button, bool down) override;
  void Send(std::string_view objectName, std::string_view message, const std::string& argument) override;
  void Quit() override;

 private:
  eng::World& world_;
};

}  // namespace app
