#pragma once
// The level-selection screen: one button per level below LevelsPanel, enabled as progress allows;
// a level button starts its level behind a loading panel with a progress bar; the back button
// (and the Android back key) returns to the previous screen; a rewarded video unlocks the next
// level.
//
// Level buttons are named with whole numbers ("1", "2", ... "12"); the names, not the scene order,
// give the level order: the button at position p of the sorted list plays level p + 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shared/Scenes.h"

namespace game {

class Nimbo_LevelSelection : public eng::Component {
 public:
  // ---- set in the scene ----
  Scenes PreviousScene = Scenes::MainMenu;  // back button and Android back key
  Scenes NextScene = Scenes::GamePlay;      // opened when a level is chosen
  bool Locked = true;                       // false: every level up to PlayableLevels is open
  int PlayableLevels = 6;                   // levels that can be played at all
  eng::Ref<eng::GameObject> LoadingScreen;  // shown while the next scene loads
  eng::Ref<eng::GameObject> LevelsPanel;    // parent of the level buttons
  eng::Ref<eng::Image> FillBar;             // loading progress (fill amount 0..1)
  eng::Ref<eng::AudioSource> ButtonClick;   // click sound of the level buttons

  // ---- state ----
  std::vector<eng::Ref<eng::Button>> LevelButtons;  // in level order once the screen is set up
  std::shared_ptr<eng::AsyncOperation> async;       // the level's scene load, once started
  int SequenceID = 0;                               // not used
  bool LoadingSequence = false;                     // not used
  int LoadingSequenceID = 0;                        // not used

  Nimbo_LevelSelection();

  void Start() override;
  void Update() override;

  // Starts level `level` (1-based); the screen binds it to each level button.
  void PlayLevel(int level);
  void BackBtn();
  // Asks for a rewarded video; a video watched to the end unlocks the next level.
  void UnlockNextLevelAd();
  // Unlocks the next level at once.
  void UnlockNextLevel();
  void ShowAds(int, const std::string&) {}

 private:
  void CollectLevelButtons();
  void BindLevelButtons();
  void ApplyUnlockRule();
  // Enables the buttons of unlocked levels; never disables one.
  void EnableUnlocked();
  bool Unlocked(int position) const;
  eng::Routine LevelStart();
};

}  // namespace game
