/*
 * Puts the title screen into a known running state when it opens, then turns each button message
 * into a scene load, a channel command or a change to the stored progress. Start runs the start-up
 * step and hides the dialogues; the constructor ties message names to the methods. The screen
 * keeps no progress of its own: that lives in the shared SaveData::Instance, which the selection
 * screens read too.
 */
#include "game/flow/Nimbo_MainMenu.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"
#include "game/flow/StartupStep.h"

namespace game {

namespace {
constexpr int kNeverSleep = -1;  // Application.sleepTimeout: the screen never dims

void Hide(const eng::Ref<eng::GameObject>& object) {
  if (eng::GameObject* o = object.get()) o->SetActive(false);
}
}  // namespace

// Messages find their method by these strings, so a renamed string must also be renamed wherever
// the message is sent.
Nimbo_MainMenu::Nimbo_MainMenu() {
  OnMessage("PlayBtn", &Nimbo_MainMenu::PlayBtn);
  OnMessage("Exit", &Nimbo_MainMenu::Exit);
  OnMessage("LogOut", &Nimbo_MainMenu::LogOut);
  OnMessage("ResetSaveData", &Nimbo_MainMenu::ResetSaveData);
  OnMessage("ShowRateUs", &Nimbo_MainMenu::ShowRateUs);
  OnMessage("MoreFunBtn", &Nimbo_MainMenu::MoreFunBtn);
}

void Nimbo_MainMenu::Start() {
  // The pause button and the end sequence of a level set the time scale to 0, and pausing also
  // halts audio; both are undone here for a player who comes from there.
  world().time().timeScale = 1;
  eng::Audio::Of(world()).SetPause(false);
  world().app().sleepTimeout = kNeverSleep;
  StartupStep::Run();
  Hide(HelpScreen);
  Hide(ExitDialogue);
  Hide(ResetDialogue);
}

void Nimbo_MainMenu::PlayBtn() {
  world().LoadScene(SceneName(NextScene));
  ClientIdeSystem::Control(ClientIde::Native, "105");
  ClientIdeSystem::Control(ClientIde::Native, "101", true);
  eng::Log::Info("开始游戏 进入关卡选择界面");
}

void Nimbo_MainMenu::Exit() {
  // The program ends after this frame, so the command still goes out.
  world().app().Quit(0);
  ClientIdeSystem::Control(ClientIde::Quit);
}

void Nimbo_MainMenu::LogOut() {
  ClientIdeSystem::Control(ClientIde::Logout);
  ClientIdeSystem::Control(ClientIde::Toast, "数据已清除");
  world().app().Quit(0);
  ClientIdeSystem::Control(ClientIde::Quit);
}

// The stored progress is deleted before LoadProgress runs, so the load cannot bring the old values
// back into the new record.
void Nimbo_MainMenu::ResetSaveData() {
  SaveData::Instance.reset();
  Nimbo_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  Nimbo_SaveLoad::LoadProgress();
}

void Nimbo_MainMenu::ShowRateUs() { ClientIdeSystem::Control(ClientIde::Yscl); }

void Nimbo_MainMenu::MoreFunBtn() { ClientIdeSystem::Control(ClientIde::MoreExciting); }

}  // namespace game
