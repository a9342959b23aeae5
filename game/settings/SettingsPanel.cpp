/*
 * Draws the setting rows from the run's current settings, keeping no values of its own. A press
 * goes through Settings::Change, and a revision number tells Update when something else has
 * changed them.
 */
#include "game/settings/SettingsPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/settings/Settings.h"

namespace game {

void SettingsPanel::OnEnable() {
  Settings::SetPanelShown(true);
  Refresh();
}

void SettingsPanel::OnDisable() { Settings::SetPanelShown(false); }

void SettingsPanel::Update() {
  if (shownRevision_ != Settings::revision()) Refresh();
}

void SettingsPanel::Open() { gameObject().SetActive(true); }
void SettingsPanel::Close() { gameObject().SetActive(false); }

void SettingsPanel::Step(Setting setting, int direction) {
  // StepSetting takes the quality names as strings, so the list is built from the presets on each
  // press.
  std::vector<std::string> qualities;
  for (const eng::RenderQuality& preset : Settings::QualityPresets()) qualities.emplace_back(preset.name);
  Settings::Change(world(), [&](PlayerSettings& s) { StepSetting(s, setting, direction, qualities); });
  Refresh();
}

void SettingsPanel::Refresh() {
  // Noting the revision here keeps Update from redrawing until it changes again.
  shownRevision_ = Settings::revision();
  const PlayerSettings& current = Settings::Current();
  for (int i = 0; i < kSettingCount; ++i) {
    const Setting setting = static_cast<Setting>(i);
    if (eng::Text* text = values[i].get()) text->text = SettingText(current, setting);
    if (eng::Image* bar = bars[i].get()) bar->SetFillAmount(VolumeShare(current, setting));
  }
}

}  // namespace game
