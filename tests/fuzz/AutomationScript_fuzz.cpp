// The automation-script parser over any text.

#include "FuzzSupport.h"
#include "app/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  const app::AutomationScript script = app::AutomationScript::Parse(fuzz::Text(data, size), "fuzz.jsonl");
  // Every bad line has its reason; a good script has actions in time order.
  for (size_t i = 1; i < script.actions.size(); ++i) {
    if (script.actions[i].t < script.actions[i - 1].t) __builtin_trap();
  }
  return 0;
}
