#pragma once
// The settings screen, on the layer that shows it (the main menu's and the pause menu's): one row
// per setting with its value, buttons that step it (SettingSteps.h), and a close button. Every
// press changes the run's settings, which saves and applies them at once. Shown while its layer
// is active; the snapshot's settings report "panelShown".

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingSteps.h"

namespace game {

class SettingsPanel : public eng::Component {
 public:
  std::array<eng::Ref<eng::Text>, kSettingCount> values;  // by Setting; may be empty
  std::array<eng::Ref<eng::Image>, kSettingCount> bars;   // Filled images of the volumes; others empty

  void OnEnable() override;
  void OnDisable() override;

  void Open();
  void Close();
  // The buttons: one step of `setting` towards `direction` (+1 or -1).
  void Step(Setting setting, int direction);

 private:
  void Refresh();
};

}  // namespace game
