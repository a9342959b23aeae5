#pragma once
// The hero selection: one hero shown at a time with its speed, handling and acceleration bars,
// arrows to the previous and next hero, a play button that stays disabled while the shown hero
// needs a higher level, and the next scene loaded behind a loading panel with a progress bar.

#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "game/flow/MenuRecords.h"
#include "game/shared/Scenes.h"

namespace game {

class Nimbo_PlayerSelection : public eng::Component {
 public:
  // ---- set in the scene ----
  Scenes PreviousScene = Scenes::MainMenu;  // opened by BackBtn
  Scenes NextScene = Scenes::LevelSelection;  // opened by PlayLevel
  Selection_Elements Selection_UI;
  std::vector<PlayerAttributes> Players;
  int SequenceID = 0;              // not read
  bool LoadingSequence = false;    // not read
  int LoadingSequenceID = 0;       // not read

  // ---- state ----
  std::shared_ptr<eng::AsyncOperation> async;  // the next scene's load, once started
  int current = 0;                             // index of the shown hero

  Nimbo_PlayerSelection();

  void Start() override;
  void Update() override;

  // Shows Players[current]: its object, bars, lock and arrows.
  void GetPlayerInfo();

  // ---- buttons ----
  void Previous();
  void Next();
  void PlayLevel();
  void BackBtn();
  void ShowAds() {}
};

}  // namespace game
