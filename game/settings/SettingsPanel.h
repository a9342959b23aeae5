#pragma once
// The settings screen, on the layer that shows it (the main menu's and the pause menu's): one row
// per setting with its value, buttons that step it (SettingSteps.h), and a close button. Every
// press changes the run's settings, which saves and applies them at once; a change made elsewhere
// (F11, the window's edges) shows in the next frame. Shown while its layer is active; the
// snapshot's settings report "panelShown".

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
  // Shows the settings again when they changed elsewhere (the player's hand on the window).
  void Update() override;

  void Open();
  void Close();
  // The buttons: one step of `setting` towards `direction` (+1 or -1).
  void Step(Setting setting, int direction);

 private:
  void Refresh();
  int shownRevision_ = -1;  // Settings::revision() of the values shown
};

}  // namespace game
