#pragma once
// The gameplay scene's panels, texts, failure reasons and sounds used by the level controller.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// A failure reason, indexed by the reason number (0 time ran out, 1 drowned, 2 destroyed).
struct GameOver {
  eng::Sprite Icon;
  std::string Reason;
};

struct Game_Dialogues {
  eng::Ref<eng::GameObject> LevelComplete;
  eng::Ref<eng::GameObject> FinalComplete;  // the last playable level was won
  eng::Ref<eng::GameObject> LevelFailed;
  eng::Ref<eng::GameObject> ReasonObject;   // shows the reason icon and text
  eng::Ref<eng::Image> GameOverLogo;
  eng::Ref<eng::Text> GameOverText;
  eng::Ref<eng::GameObject> GameExit;
  eng::Ref<eng::GameObject> PauseMenu;
  eng::Ref<eng::GameObject> HelpScreen;
  eng::Ref<eng::GameObject> LoadingScreen;
  eng::Ref<eng::GameObject> Timer;          // the countdown display
  eng::Ref<eng::Text> Timer_txt;
  eng::Ref<eng::Text> InstructionText;
  std::vector<eng::Ref<eng::Text>> EarnedCoinsTexts;  // on the complete panels: the coins the level gave
};

struct SFX_Objects {
  std::vector<eng::Ref<eng::GameObject>> BGMusicLoops;  // hidden to silence the music
  eng::AudioClipRef LevelCompleteSFX;
  eng::AudioClipRef LevelFailedSFX;
  eng::Ref<eng::GameObject> CountDown;                  // shown during the last 15 s
};

}  // namespace game
