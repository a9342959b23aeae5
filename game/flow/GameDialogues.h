#pragma once
// The gameplay scene's panels, texts, failure reasons and sounds used by the level controller.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A failure reason, indexed by the reason number (0 time ran out, 1 drowned, 2 destroyed).
struct GameOver {
  std::string Reason;
};

struct Game_Dialogues {
  eng::Ref<eng::GameObject> LevelComplete;
  eng::Ref<eng::GameObject> FinalComplete;  // the last playable level was won
  eng::Ref<eng::GameObject> LevelFailed;
  eng::Ref<eng::GameObject> ReasonObject;   // shows the reason icon and text
  eng::Ref<eng::GameObject> GameExit;
  eng::Ref<eng::GameObject> PauseMenu;
  eng::Ref<eng::GameObject> HelpScreen;
  eng::Ref<eng::GameObject> LoadingScreen;
  eng::Ref<eng::GameObject> Timer;          // the countdown display
};

struct SFX_Objects {
  std::vector<eng::Ref<eng::GameObject>> BGMusicLoops;  // hidden to silence the music
  eng::Ref<eng::GameObject> CountDown;                  // shown during the last 15 s
};

}  // namespace game
