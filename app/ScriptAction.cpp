/*
 * Maps each action kind to its script word.
 */
#include "app/ScriptAction.h"

namespace app {

const char* ScriptActionKindName(ScriptActionKind kind) {
  switch (kind) {
    case ScriptActionKind::Click: return "click";
    case ScriptActionKind::Key: return "key";
    case ScriptActionKind::Axis: return "axis";
    case ScriptActionKind::Button: return "button";
    case ScriptActionKind::Mouse: return "mouse";
    case ScriptActionKind::Pointer: return "pointer";
    case ScriptActionKind::Send: return "send";
    case ScriptActionKind::Quit: return "quit";
  }
  // Reached only by a value outside the enum; without a default, compilers can warn of a missing
  // case.
  return "quit";
}

}  // namespace app
