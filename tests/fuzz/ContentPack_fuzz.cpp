// Content packs as they arrive from a path or a download: the pack reader checks the container,
// and the scene files of a pack it accepts go through the reader of scenes described as data.

#include <string>

#include "FuzzSupport.h"
#include "content/scenes/packs/PackScene.h"
#include "engine/packs/ContentPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  const eng::ContentPackReadResult result = eng::ReadContentPack(fuzz::Text(data, size));
  if (!result.pack) return 0;
  for (const eng::ContentPackFile& file : result.pack->files) {
    if (!eng::IsSafePackPath(file.path)) __builtin_trap();  // the reader let out a path it must refuse
    content::scenes::ReadPackScene(file.bytes, result.pack->name + "/" + file.path);
  }
  return 0;
}
