// The level controller's texts, images and sounds.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/Nimbo_GameController.h"

namespace game {

// A missing label is skipped without a log line, so a scene may leave out any of the text or image
// elements written here.
void Nimbo_GameController::SetInstructionText(const std::string& text) {
  if (eng::Text* label = Game_Elements.InstructionText.get()) label->text = text;
}

void Nimbo_GameController::ShowTime(const std::string& text) {
  if (eng::Text* label = Game_Elements.Timer_txt.get()) label->text = text;
}

void Nimbo_GameController::ShowEarnedCoins() {
  std::string text = "+";
  text.append(std::to_string(earnedCoins)).append(" 金币");
  for (const eng::Ref<eng::Text>& label : Game_Elements.EarnedCoinsTexts) {
    if (eng::Text* t = label.get()) t->text = text;
  }
}

void Nimbo_GameController::MarkTimeRunningOut() {
  // Stays red once set, also if time were added back above 15 s.
  if (eng::Text* label = Game_Elements.Timer_txt.get()) label->color = eng::Color::Red();
}

// SetGameOverReason checks the index and activates ReasonObject before calling this. Icon and text
// are set independently, so either element may be absent.
void Nimbo_GameController::ShowGameOverReason(const GameOver& state) {
  if (eng::Image* logo = Game_Elements.GameOverLogo.get()) logo->sprite = state.Icon;
  if (eng::Text* label = Game_Elements.GameOverText.get()) label->text = state.Reason;
}

void Nimbo_GameController::AddEndSoundSource(eng::GameObject& object) {
  eng::AudioSource& source = object.AddComponent<eng::AudioSource>();
  source.priority = 128;
  source.playOnAwake = false;
}

// A missing holder and a holder without an AudioSource both end in the error line. OnLevelCheck
// starts the end sequence afterwards either way, so the level still finishes without its sound.
void Nimbo_GameController::PlayEndSound(bool levelComplete) {
  eng::GameObject* holder = FX_AudioSource.get();
  eng::AudioSource* source = holder ? holder->GetComponent<eng::AudioSource>() : nullptr;
  if (!source) {
    eng::Log::Error("The level has no \"FX_AudioSource\" to play its end sound on");
    return;
  }
  source->PlayOneShot(levelComplete ? SFX_Elements.LevelCompleteSFX : SFX_Elements.LevelFailedSFX);
}

void Nimbo_GameController::SetAudioPaused(bool paused) { eng::Audio::Of(world()).SetPause(paused); }

}  // namespace game
