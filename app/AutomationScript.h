#pragma once
// Automation scripts: JSON lines, each with a time `t` (seconds of real time, never decreasing)
// and exactly one action:
//   {"t":1.0,"click":"Canvas/LevelsPanel/3"}                press a UI button by object path
//   {"t":2,"key":"E","down":true}                          press or release a key
//   {"t":2,"axis":"Vertical","value":0.5}                  hold a virtual axis at a value
//   {"t":2,"button":"Fire1","down":true}                   press or release a virtual button
//   {"t":3,"send":"ObjectName","message":"callMsg","arg":"ok"}   a named message with one text
//                                                          argument to a scene object
//   {"t":9,"quit":true}                                    end the run
// Blank lines are ignored. Any other field is an error, so that a typo cannot pass unnoticed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptAction.h"

namespace app {

struct AutomationScript {
  std::vector<ScriptAction> actions;  // in file order (and so in time order)
  // "script FILE line N: reason", one per bad line; the run must not start when any exist.
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }

  // Parses script text; `fileName` only appears in error messages.
  static AutomationScript Parse(std::string_view text, std::string_view fileName);
  // Reads and parses a script file; an unreadable file is one error.
  static AutomationScript Load(const std::filesystem::path& file);
};

}  // namespace app
