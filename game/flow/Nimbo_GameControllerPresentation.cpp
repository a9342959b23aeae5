// The level controller's texts, images and sounds. The UI and audio of the engine are joining;
// until then these keep the displayed values in the controller's own fields only.
#include "game/flow/Nimbo_GameController.h"

namespace game {

void Nimbo_GameController::SetInstructionText(const std::string&) {}
void Nimbo_GameController::ShowTime(const std::string&) {}
void Nimbo_GameController::MarkTimeRunningOut() {}
void Nimbo_GameController::ShowGameOverReason(const GameOver&) {}
void Nimbo_GameController::AddEndSoundSource(eng::GameObject&) {}
void Nimbo_GameController::PlayEndSound(bool) {}
void Nimbo_GameController::SetAudioPaused(bool) {}

}  // namespace game
