// The preferences store loading any file, read with every type, then written with a new key.

#include "FuzzSupport.h"
#include "engine/services/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& directory = fuzz::PrepareProcess();
  fuzz::WriteDataFile("prefs.json", fuzz::Text(data, size));
  eng::Preferences prefs(directory / "prefs.json");
  for (const char* key : {"SignInArr", "a", "coins", "volume", ""}) {
    prefs.GetString(key);
    prefs.GetInt(key);
    prefs.GetFloat(key);
    prefs.HasKey(key);
  }
  prefs.SetInt("fuzz", 1);
  prefs.DeleteKey("a");
  return 0;
}
