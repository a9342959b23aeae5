#pragma once
// One line of an automation script: what to do, and when.

#include <string>

namespace app {

enum class ScriptActionKind { Click, Key, Axis, Button, Mouse, Pointer, Send, Quit };

struct ScriptAction {
  double t = 0;       // seconds of real (unscaled) time since start
  int line = 0;       // 1-based line in the script file
  ScriptActionKind kind = ScriptActionKind::Quit;
  std::string name;   // click: object path; key, axis, button, mouse: their name; send: the object's name
  bool down = false;  // key, button, mouse: pressed (true) or released
  float value = 0;    // axis: the value to hold
  int mouseButton = 0;   // mouse: 0 left, 1 right, 2 middle
  float x = 0, y = 0;    // pointer: window pixels, origin top left
  std::string message;   // send: the message name
  std::string argument;  // send: its one text argument
};

// "click", "key", ... as written in scripts.
const char* ScriptActionKindName(ScriptActionKind kind);

}  // namespace app
