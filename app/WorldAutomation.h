#pragma once
// Automation against the running world: keys, axes, buttons, mouse buttons and the pointer go to
// the input model as a device would feed them, clicks to the UI, messages to scene objects by name (inactive objects and those
// that survive scene changes included).

#include "app/AutomationTarget.h"

namespace eng {
class World;
}

namespace app {

class WorldAutomation : public AutomationTarget {
 public:
  // Creates the input model now, so that it runs in the frame of the script's first key.
  explicit WorldAutomation(eng::World& world);

  // Key names must be known, and axis and button names must be in the input table: a typo would
  // otherwise press nothing without a word.
  std::optional<std::string> Check(const ScriptAction& action) const override;
  void Click(std::string_view path) override;
  void SetKey(std::string_view key, bool down) override;
  void SetAxis(std::string_view axis, float value) override;
  void SetButton(std::string_view button, bool down) override;
  void SetMouseButton(int button, bool down) override;
  void SetPointer(float x, float y) override;
  void Send(std::string_view objectName, std::string_view message, const std::string& argument) override;
  void Quit() override;

 private:
  eng::World& world_;
};

}  // namespace app
