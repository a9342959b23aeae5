#include "game/flow/Nimbo_LevelSelection.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"
#include "game/flow/StartupStep.h"

namespace game {

namespace {

constexpr float kShowFullFrom = 0.9f;  // a load this far along is as good as done on the bar

// The level number a button's name gives. A name that is no whole number cannot be placed: it
// goes after every numbered button, with an error line for the scene's author; so does an entry
// of the list whose button is gone.
int LevelNumberOf(const eng::Ref<eng::Button>& entry) {
  const eng::Button* button = entry.get();
  if (!button) {
    eng::Log::Error("Nimbo_LevelSelection has an empty entry in LevelButtons; it is sorted last");
    return INT_MAX;
  }
  const std::string& name = button->gameObject().name;
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error == std::errc() && end == name.data() + name.size()) return value;
  eng::Log::Error("Level button \"" + name + "\" is not named with a whole number; it is sorted last");
  return INT_MAX;
}

int UnlockedLevel() { return SaveData::Instance ? SaveData::Instance->Level : 1; }

// One more level unlocked, saved at once. Level stops at the largest int; the unlock rule also
// asks for a position below PlayableLevels.
void RaiseUnlockedLevel() {
  if (!SaveData::Instance) StartupStep::Run();
  if (SaveData::Instance) SaveData::Instance->UnlockNextLevel();
  Nimbo_SaveLoad::SaveProgress();
}

}  // namespace

Nimbo_LevelSelection::Nimbo_LevelSelection() {
  OnMessage("BackBtn", &Nimbo_LevelSelection::BackBtn);
  OnMessage("UnlockNextLevelAd", &Nimbo_LevelSelection::UnlockNextLevelAd);
  OnMessage("UnlockNextLevel", &Nimbo_LevelSelection::UnlockNextLevel);
}

void Nimbo_LevelSelection::Start() {
  if (eng::Image* bar = FillBar.get()) bar->SetFillAmount(0);
  world().time().timeScale = 1;
  eng::Audio::Of(world()).SetPause(false);
  if (eng::GameObject* panel = LoadingScreen.get()) panel->SetActive(false);
  StartupStep::Run();
  CollectLevelButtons();
  BindLevelButtons();
  ApplyUnlockRule();
}

void Nimbo_LevelSelection::CollectLevelButtons() {
  eng::GameObject* panel = LevelsPanel.get();
  if (!panel) {
    eng::Log::Error("Nimbo_LevelSelection has no LevelsPanel: the screen shows no level buttons");
    return;
  }
  for (eng::Button* button : panel->GetComponentsInChildren<eng::Button>()) LevelButtons.emplace_back(button);
  std::vector<std::pair<int, eng::Ref<eng::Button>>> numbered;
  for (const eng::Ref<eng::Button>& button : LevelButtons) numbered.emplace_back(LevelNumberOf(button), button);
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t p = 0; p < numbered.size(); ++p) LevelButtons[p] = numbered[p].second;
}

void Nimbo_LevelSelection::BindLevelButtons() {
  const eng::Ref<Nimbo_LevelSelection> self(this);
  for (size_t p = 0; p < LevelButtons.size(); ++p) {
    eng::Button* button = LevelButtons[p].get();
    if (!button) continue;
    const int level = static_cast<int>(p) + 1;
    button->onClick.AddListener([self, level] {
      if (Nimbo_LevelSelection* screen = self.get()) screen->PlayLevel(level);
    });
    button->onClick.AddListener([self] {
      if (Nimbo_LevelSelection* screen = self.get()) {
        if (eng::AudioSource* click = screen->ButtonClick.get()) click->Play();
      }
    });
  }
}

bool Nimbo_LevelSelection::Unlocked(int position) const {
  const bool playable = position < PlayableLevels;
  return Locked ? playable && position < UnlockedLevel() : playable;
}

void Nimbo_LevelSelection::ApplyUnlockRule() {
  for (size_t p = 0; p < LevelButtons.size(); ++p) {
    if (eng::Button* button = LevelButtons[p].get()) button->interactable = Unlocked(static_cast<int>(p));
  }
}

void Nimbo_LevelSelection::EnableUnlocked() {
  for (size_t p = 0; p < LevelButtons.size(); ++p) {
    const int position = static_cast<int>(p);
    eng::Button* button = LevelButtons[p].get();
    if (button && position < UnlockedLevel() && position < PlayableLevels) button->interactable = true;
  }
}

void Nimbo_LevelSelection::Update() {
  // The Android back key; desktops have Escape for other things.
  if (world().app().platform == eng::RuntimePlatform::Android && eng::Input::Of(world()).GetKey(eng::KeyCode::Escape)) {
    world().LoadScene(SceneName(PreviousScene));
  }
  if (async) {
    if (eng::Image* bar = FillBar.get()) {
      bar->SetFillAmount(async->progress);
      if (async->progress >= kShowFullFrom) bar->SetFillAmount(1);
    }
  }
}

void Nimbo_LevelSelection::PlayLevel(int level) {
  GameManager::Instance().CurrentLevel = level;
  if (eng::GameObject* panel = LoadingScreen.get()) panel->SetActive(true);
  StartCoroutine(LevelStart());
  ClientIdeSystem::Control(ClientIde::Native, "102");
  ClientIdeSystem::Control(ClientIde::Native, "102", true);
  eng::Log::Info("点击关卡 进入游戏加载界面");
}

eng::Routine Nimbo_LevelSelection::LevelStart() {
  // A second click while the level loads keeps the running load: it opens the same scene, and a
  // second one queued behind it would start the level over once it had begun.
  if (!async || async->isDone) async = world().LoadSceneAsync(SceneName(NextScene));
  const std::shared_ptr<eng::AsyncOperation> load = async;
  if (!load) co_return;
  auto loaded = [load] { return load->isDone; };
  co_await eng::WaitUntil(loaded);
}

void Nimbo_LevelSelection::BackBtn() {
  world().LoadScene(SceneName(PreviousScene));
  ClientIdeSystem::Control(ClientIde::Native, "108");
  ClientIdeSystem::Control(ClientIde::Interstitial, "", true);
  eng::Log::Info("返回按钮");
}

void Nimbo_LevelSelection::UnlockNextLevelAd() {
  const eng::Ref<Nimbo_LevelSelection> self(this);
  ClientIdeSystem::Control(ClientIde::Video, "buy", true, [self](bool completed) {
    if (completed) {
      RaiseUnlockedLevel();
      // The reward counts even when the player has left the screen meanwhile.
      if (Nimbo_LevelSelection* screen = self.get()) screen->EnableUnlocked();
    }
    ClientIdeSystem::Control(ClientIde::Toast, completed ? "已解锁一关" : "广告未播放完，无法获取奖励");
  });
  eng::Log::Info("解锁下一关 激励视频");
}

void Nimbo_LevelSelection::UnlockNextLevel() {
  RaiseUnlockedLevel();
  ApplyUnlockRule();
}

}  // namespace game
