#pragma once
// The title screen: play, exit, log-out, privacy policy, more games and the reset of progress.
// Its buttons are bound in the scene; each operation is also a message of the same name.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shared/Scenes.h"

namespace game {

class Nimbo_MainMenu : public eng::Component {
 public:
  Scenes NextScene = Scenes::LevelSelection;  // opened by PlayBtn
  eng::Ref<eng::GameObject> HelpScreen;       // hidden at start; the scene decides who shows it
  eng::Ref<eng::GameObject> ExitDialogue;     // hidden at start; the scene decides who shows it
  eng::Ref<eng::GameObject> ResetDialogue;    // asks before ResetSaveData; hidden at start like the others
  int SequenceID = 0;                         // not read

  Nimbo_MainMenu();

  void Start() override;

  // ---- buttons ----
  void PlayBtn();
  // Quits, then tells the channel.
  void Exit();
  void LogOut();
  // Back to a fresh progress record and file; the session flags stay as they are.
  void ResetSaveData();
  // The privacy policy.
  void ShowRateUs();
  void MoreFunBtn();
  void ShowAds() {}
};

}  // namespace game
