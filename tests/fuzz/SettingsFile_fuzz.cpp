// The settings file as a run loads it, then one change from the settings screen: whatever the
// file holds, the run starts with valid settings and can save a change.

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/render/RenderQuality.h"
#include "engine/services/ConfigDirectory.h"
#include "game/settings/SettingSteps.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ConfigDirectory().SetOverride(fuzz::PrepareProcess());
  eng::World world;  // owns the run's settings
  static const eng::RenderQuality presets[] = {{"low"}, {"medium"}, {"high"}};
  game::Settings::SetQualityPresets(presets, "low");
  fuzz::WriteDataFile(std::string(game::SettingsFile::kFileName), fuzz::Text(data, size));
  game::Settings::Load(world);
  game::Settings::Change(world, [](game::PlayerSettings& s) {
    game::StepSetting(s, game::Setting::Resolution, 1, std::vector<std::string>{"low", "medium", "high"});
  });
  return 0;
}
