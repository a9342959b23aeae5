#include "content/scenes/gameplay/GamePlayHud.h"

#include "content/scenes/gameplay/FeedbackHud.h"
#include "content/scenes/gameplay/WeaponsHud.h"
#include "content/scenes/gameplay/GamePlayHeroes.h"
#include "content/scenes/gameplay/RobotLevels.h"
#include "content/scenes/settings/SettingsScreen.h"
#include "content/ui/UiKit.h"
#include "engine/core/StartupOptions.h"

namespace content::scenes {
namespace {

using namespace ui;
using Controller = game::Nimbo_GameController;

void TopBar(eng::GameObject& canvas, game::Game_Dialogues& d) {
  ObjectBuilder timer = Panel(canvas, "Timer", {{0.5f, 1}, {0, -16}, {200, 64}}, palette::kHudBar);
  d.Timer = timer.object();
  d.Timer_txt = Label(timer, "Timer_txt", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "00:00", 40, palette::kHudText);
  ObjectBuilder instruction = Panel(canvas, "Instruction", {{0.5f, 0}, {0, 24}, {820, 60}}, palette::kHudBar);
  d.InstructionText = Label(instruction, "InstructionText", {{0.5f, 0.5f}, {0, 0}, {800, 60}}, "", 30, palette::kHudText);
}

// The three buttons every end panel and the pause menu share, by the rows they take.
void RetryAndMenu(const Dialog& dialog, Controller& controller, int firstRow) {
  DialogButton(dialog, firstRow, "Retry", "重新开始", Call(controller, &Controller::RetryLevel),
               "GameController.RetryLevel");
  DialogButton(dialog, firstRow + 1, "Menu", "返回主界面", Call(controller, &Controller::MainMenu),
               "GameController.MainMenu");
}

void EndPanels(eng::GameObject& canvas, Controller& controller, game::Game_Dialogues& d) {
  const Dialog complete = MakeDialog(canvas, "LevelComplete");
  DialogTitle(complete, "任务完成", eng::Color(0.4f, 1.0f, 0.45f, 1));
  DialogButton(complete, 0, "Next", "下一关", Call(controller, &Controller::NextLevel), "GameController.NextLevel");
  RetryAndMenu(complete, controller, 1);
  d.LevelComplete = complete.layer;

  const Dialog finalPanel = MakeDialog(canvas, "FinalComplete");
  DialogTitle(finalPanel, "全部关卡完成", eng::Color(1.0f, 0.85f, 0.2f, 1));
  RetryAndMenu(finalPanel, controller, 0);
  d.FinalComplete = finalPanel.layer;

  // What the level added to the balance ("+100 金币"); empty when it gave no coins.
  for (const Dialog* panel : {&complete, &finalPanel}) {
    d.EarnedCoinsTexts.push_back(Label(panel->box, "EarnedCoins", {{0.5f, 0}, {0, 18}, {500, 44}}, "", 32,
                                       eng::Color(1.0f, 0.84f, 0.3f, 1), eng::TextAnchor::MiddleCenter, true));
  }

  const Dialog failed = MakeDialog(canvas, "LevelFailed");
  DialogTitle(failed, "任务失败", eng::Color(1.0f, 0.35f, 0.3f, 1));
  ObjectBuilder reason = Panel(failed.box, "ReasonObject", {{0.5f, 1}, {0, -105}, {480, 70}}, eng::Color::Clear());
  d.GameOverLogo = Panel(reason, "GameOverLogo", {{0, 0.5f}, {10, 0}, {56, 56}}, eng::Color(1.0f, 0.55f, 0.2f, 1))
                       .object()
                       .GetComponent<eng::Image>();
  d.GameOverText = Label(reason, "GameOverText", {{0, 0.5f}, {80, 0}, {390, 60}}, "", 30, palette::kHudText,
                         eng::TextAnchor::MiddleLeft);
  reason.Active(false);
  d.ReasonObject = reason.object();
  RetryAndMenu(failed, controller, 1);
  d.LevelFailed = failed.layer;
}

void HelpExitAndLoading(eng::GameObject& canvas, game::Game_Dialogues& d) {
  const Dialog help = MakeDialog(canvas, "HelpScreen");
  DialogTitle(help, "操作说明");
  Label(help.box, "Body", {{0.5f, 0.5f}, {0, -20}, {500, 200}},
        "摧毁黄色信标旁的敌人完成目标。\nWASD 移动，Shift/Z 升降，Q/E 转向，滚轮切换武器。\n按住左键或左 Ctrl 开火，鼠标瞄准。\n限时关卡请在倒计时结束前完成。", 24, palette::kHudText);
  d.HelpScreen = help.layer;
  const Dialog exit = MakeDialog(canvas, "GameExit");
  DialogTitle(exit, "退出游戏？");
  d.GameExit = exit.layer;
  ObjectBuilder loading = HiddenScreen(canvas, "LoadingScreen", palette::kHudLoading);
  Label(loading, "Text", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "加载中...", 40, palette::kHudText);
  d.LoadingScreen = loading.object();
}

}  // namespace

game::Game_Dialogues BuildHud(eng::Scene& scene, Controller& controller, game::NimboDemo& demo) {
  ObjectBuilder canvas = ScreenCanvas(scene);
  game::Game_Dialogues d;
  TopBar(canvas, d);
  eng::Button& pauseButton = CaptionButton(canvas, "PauseButton", {{1, 1}, {-16, -16}, {150, 60}}, "暂停", nullptr, "",
                                           HudButtonLook());
  // A shortcut past an objective, for trying levels out with --debug (scripts send TaskComplete
  // instead); a player's HUD has none.
  if (eng::StartupOptions::Current().debug) {
    CaptionButton(canvas, "TaskButton", {{1, 0}, {-16, 24}, {200, 60}}, "完成目标",
                  Call(demo, &game::NimboDemo::TaskComplete), "NimboDemo.TaskComplete", HudButtonLook());
  }
  BuildWeaponsHud(canvas, controller);
  BuildHeroControls(canvas, controller);
  BuildRobotControls(canvas);
  BuildFeedbackHud(canvas);

  // Built after the whole HUD, so that it lies over it and takes every press while the game is
  // paused; the pause button is bound once the menu it shows exists.
  // One row taller than the other dialogs: the settings sit under the three shared buttons.
  const Dialog pause = MakeDialog(canvas, "PauseMenu", DialogLook{{560, 500}});
  pauseButton.onClick.AddPersistentListener(Then(SetActive(pause.layer, true), Call(controller, &Controller::PauseGame)),
                                            "GameController.PauseGame");
  DialogTitle(pause, "游戏暂停");
  DialogButton(pause, 0, "Resume", "继续游戏",
               Then(SetActive(pause.layer, false), Call(controller, &Controller::ResumeGame)), "GameController.ResumeGame");
  RetryAndMenu(pause, controller, 1);
  // Over the pause menu, which it returns to when closed.
  DialogButton(pause, 3, "Settings", "设置", BuildSettingsPanel(canvas, HudSettingsLook()), "SettingsPanel.Open");
  d.PauseMenu = pause.layer;

  EndPanels(canvas, controller, d);
  HelpExitAndLoading(canvas, d);
  return d;
}

}  // namespace content::scenes
