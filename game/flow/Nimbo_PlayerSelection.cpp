#include "game/flow/Nimbo_PlayerSelection.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/StartupStep.h"
#include "game/shared/SetShown.h"

namespace game {

namespace {
constexpr float kShowFullFrom = 0.9f;  // a load this far along is as good as done on the bar

// Stats are on a scale of 0 to 100 and the bar takes 0 to 1, so a Speed of 75 fills it to 0.75.
void Fill(const eng::Ref<eng::Image>& bar, int stat) {
  if (eng::Image* image = bar.get()) image->SetFillAmount(static_cast<float>(stat) / 100.0f);
}

void ShowProgress(const eng::Ref<eng::Slider>& bar, float progress) {
  if (eng::Slider* slider = bar.get()) slider->SetValue(progress);
}

}  // namespace

Nimbo_PlayerSelection::Nimbo_PlayerSelection() {
  OnMessage("Previous", &Nimbo_PlayerSelection::Previous);
  OnMessage("Next", &Nimbo_PlayerSelection::Next);
  OnMessage("PlayLevel", &Nimbo_PlayerSelection::PlayLevel);
  OnMessage("BackBtn", &Nimbo_PlayerSelection::BackBtn);
}

void Nimbo_PlayerSelection::Start() {
  world().time().timeScale = 1;
  eng::Audio::Of(world()).SetPause(false);
  ShowProgress(Selection_UI.FillBar, 0);
  SetShown(Selection_UI.LoadingScreen, false);
  StartupStep::Run();
  GetPlayerInfo();
}

void Nimbo_PlayerSelection::GetPlayerInfo() {
  if (current < 0 || current >= static_cast<int>(Players.size())) {
    eng::Log::Error("Nimbo_PlayerSelection has no hero " + std::to_string(current) + " (it has " +
                    std::to_string(Players.size()) + "): nothing is shown");
    return;
  }
  for (size_t i = 0; i < Players.size(); ++i) SetShown(Players[i].PlayerObject, static_cast<int>(i) == current);

  PlayerAttributes& shown = Players[static_cast<size_t>(current)];
  Fill(Selection_UI.Speed_Bar, shown.Speed);
  Fill(Selection_UI.Handling_Bar, shown.Handling);
  Fill(Selection_UI.Acceleration_Bar, shown.Acceleration);

  const int unlocked = SaveData::Instance ? SaveData::Instance->Level : 1;
  shown.Locked = shown.LevelRequired > unlocked;
  if (eng::Text* info = Selection_UI.InfoText.get()) info->text = shown.Locked ? shown.Info : "";
  if (eng::Button* play = Selection_UI.PlayBtn.get()) play->interactable = !shown.Locked;

  if (current == 0) {
    SetShown(Selection_UI.PrevBtn, false);
    SetShown(Selection_UI.NextBtn, true);
  } else {
    SetShown(Selection_UI.PrevBtn, true);
    SetShown(Selection_UI.NextBtn, current != static_cast<int>(Players.size()) - 1);
  }
}

void Nimbo_PlayerSelection::Previous() {
  current -= 1;
  GetPlayerInfo();
}

void Nimbo_PlayerSelection::Next() {
  current += 1;
  GetPlayerInfo();
}

void Nimbo_PlayerSelection::PlayLevel() {
  GameManager& session = GameManager::Instance();
  session.CurrentPlayer = current;
  // The robot plays the robot levels: its own level, straight into the gameplay scene.
  const bool ownLevel = current >= 0 && current < static_cast<int>(Players.size()) && Players[static_cast<size_t>(current)].StartLevel > 0;
  if (ownLevel) session.CurrentLevel = Players[static_cast<size_t>(current)].StartLevel;
  SetShown(Selection_UI.LoadingScreen, true);
  // A second press while loading keeps the running load rather than queueing the scene twice.
  if (!async || async->isDone) async = world().LoadSceneAsync(SceneName(ownLevel ? Scenes::GamePlay : NextScene));
}

void Nimbo_PlayerSelection::BackBtn() { world().LoadScene(SceneName(PreviousScene)); }

void Nimbo_PlayerSelection::Update() {
  // No load exists until PlayLevel has run, so the bar keeps the 0 from Start.
  if (!async) return;
  ShowProgress(Selection_UI.FillBar, async->progress);
  // Overrides the value just set: progress 0.5 shows half a bar, 0.9 already a full one.
  if (async->progress >= kShowFullFrom) ShowProgress(Selection_UI.FillBar, 1);
}

}  // namespace game
