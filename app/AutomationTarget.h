#pragma once
// What an automation script acts on. The program plays scripts against the real world through
// WorldAutomation; keeping the seam lets the script runner stay ignorant of input and UI details.

#include <optional>
#include <string>
#include <string_view>

#include "app/ScriptAction.h"

namespace app {

class AutomationTarget {
 public:
  virtual ~AutomationTarget() = default;

  // Why the action's names cannot work (an unknown key, say), checked before the run starts.
  virtual std::optional<std::string> Check(const ScriptAction& action) const = 0;

  virtual void Click(std::string_view path) = 0;
  virtual void SetKey(std::string_view key, bool down) = 0;
  virtual void SetAxis(std::string_view axis, float value) = 0;
  virtual void SetButton(std::string_view button, bool down) = 0;
  // A mouse button (0 left, 1 right, 2 middle) pressed or released where the pointer is.
  virtual void SetMouseButton(int button, bool down) = 0;
  // The pointer moved to window pixels (origin top left).
  virtual void SetPointer(float x, float y) = 0;
  virtual void Send(std::string_view objectName, std::string_view message, const std::string& argument) = 0;
  virtual void Quit() = 0;
};

}  // namespace app
