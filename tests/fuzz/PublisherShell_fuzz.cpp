// publisher_shell.json, the desktop shell's settings file, read for each request that uses it.

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/channel/PublisherShell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  const eng::World world;  // owns the run's reply queue
  fuzz::WriteDataFile("publisher_shell.json", fuzz::Text(data, size));
  eng::PublisherShell shell;
  for (const char* method : {"onChannelInfo", "onAbPath", "ADShowNative", "ADShowVideo"}) shell.Call(method, "101");
  shell.Update(5.0);
  return 0;
}
