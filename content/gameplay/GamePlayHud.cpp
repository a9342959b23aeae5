/*
 * Builds the gameplay canvas in one pass and collects the objects and texts the controller needs
 * in a Game_Dialogues. Control flows back through the buttons: their listeners hold a Ref to the
 * controller, the demo or a screen and act on it while it exists. The timer, instruction bar and
 * two corner buttons start visible, while the pause menu and every dialog start hidden because
 * Screen deactivates them. Dialogs share one layout, a full-screen backdrop with a child called
 * "Box", and DialogButton depends on that name.
 */
#include "content/gameplay/GamePlayHud.h"

#include "content/gameplay/UiParts.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace content::gameplay {
namespace {

using game::Nimbo_GameController;

const eng::Color kDim(0.02f, 0.04f, 0.08f, 0.78f);
const eng::Color kBar(0.05f, 0.08f, 0.14f, 0.7f);

// A listener that calls the controller while it lives.
std::function<void()> Call(Nimbo_GameController& controller, void (Nimbo_GameController::*operation)()) {
  // The Ref is stored in the closure instead of the C++ reference, which would dangle if the
  // controller were destroyed before the button. A click after that finds null and does nothing.
  return [target = eng::Ref<Nimbo_GameController>(controller), operation] {
    if (Nimbo_GameController* c = target.get()) (c->*operation)();
  };
}

// The value is fixed when the listener is made, so this is not a toggle; opening and closing the
// pause menu takes two listeners.
std::function<void()> SetShown(eng::GameObject& object, bool shown) {
  return [target = eng::Ref<eng::GameObject>(object), shown] {
    if (eng::GameObject* o = target.get()) o->SetActive(shown);
  };
}

// A centred dialog on a dim full-screen backdrop with a title.
eng::GameObject& Dialog(eng::GameObject& canvas, const char* name, const char* title, eng::Color titleColor) {
  // The backdrop is returned rather than the box, so switching that one object shows or hides the
  // whole dialog. Screen leaves it inactive.
  eng::GameObject& screen = Screen(canvas, name, kDim);
  eng::GameObject& box = Panel(screen, "Box", {{0.5f, 0.5f}, {0, 0}, {560, 420}}, eng::Color(0.08f, 0.12f, 0.2f, 0.96f));
  Label(box, "Title", {{0.5f, 1}, {0, -30}, {520, 70}}, title, 44, eng::TextAnchor::MiddleCenter, titleColor);
  return screen;
}

// Buttons stacked in a dialog's box, from the top.
eng::Button& DialogButton(eng::GameObject& dialog, int row, const char* name, const char* caption,
                          std::function<void()> onClick, const char* target) {
  // Needs a child named "Box", since the result of Find is dereferenced directly. Renaming the box
  // in Dialog or in the pause menu breaks this lookup.
  eng::GameObject& box = dialog.transform().Find("Box")->gameObject();
  // Rows start 130 units below the top of the box and step by 80, leaving 16 between buttons 64
  // high. Row 2 runs from 290 to 354 in a box of 420; a row 3 would end at 434, outside it.
  return ButtonWith(box, name, {{0.5f, 1}, {0, -130.0f - 80.0f * row}, {300, 64}}, caption, std::move(onClick), target);
}

}  // namespace

// The controller and the demo must exist before this runs, because the listeners take a Ref to
// each. The caller stores the returned struct in that same controller.
game::Game_Dialogues BuildHud(eng::Scene& scene, Nimbo_GameController& controller, game::NimboDemo& demo) {
  eng::GameObject& canvasObject = scene.CreateObject("Canvas");
  eng::Canvas& canvas = canvasObject.AddComponent<eng::Canvas>();
  canvas.referenceResolution = {1280, 720};
  canvas.matchWidthOrHeight = 0.5f;
  // Gives the canvas object a rectangle of its own, which the anchors of everything below are
  // fractions of.
  Stretch(canvasObject);
  game::Game_Dialogues d;

  // ---- the HUD ----
  eng::GameObject& timer = Panel(canvasObject, "Timer", {{0.5f, 1}, {0, -16}, {200, 64}}, kBar);
  d.Timer = timer;
  // Panel and text are handed over separately, so the whole box can be switched while the digits
  // are set on their own.
  d.Timer_txt = Label(timer, "Timer_txt", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "00:00", 40);
  eng::GameObject& instruction = Panel(canvasObject, "Instruction", {{0.5f, 0}, {0, 24}, {820, 60}}, kBar);
  d.InstructionText = Label(instruction, "InstructionText", {{0.5f, 0.5f}, {0, 0}, {800, 60}}, "", 30);
  eng::GameObject& pause = Screen(canvasObject, "PauseMenu", kDim);  // made here so the button can show it
  ButtonWith(canvasObject, "PauseButton", {{1, 1}, {-16, -16}, {150, 60}}, "暂停",
             [show = SetShown(pause, true), call = Call(controller, &Nimbo_GameController::PauseGame)] {
               // The menu is shown here and not left to the controller. Each half holds its own
               // Ref, so the one still works if the target of the other has gone.
               show();
               call();
             },
             "GameController.PauseGame");
  // Until the heroes can fight, the player completes objectives with this button.
  ButtonWith(canvasObject, "TaskButton", {{1, 0}, {-16, 24}, {200, 60}}, "完成目标",
             [target = eng::Ref<game::NimboDemo>(demo)] {
               // Same guard as in Call, written out because Call accepts only Nimbo_GameController
               // methods.
               if (game::NimboDemo* n = target.get()) n->TaskComplete();
             },
             "NimboDemo.TaskComplete");

  // ---- the pause menu ----
  eng::GameObject& pauseBox = Panel(pause, "Box", {{0.5f, 0.5f}, {0, 0}, {560, 420}}, eng::Color(0.08f, 0.12f, 0.2f, 0.96f));
  Label(pauseBox, "Title", {{0.5f, 1}, {0, -30}, {520, 70}}, "游戏暂停", 44);
  DialogButton(pause, 0, "Resume", "继续游戏",
               [hide = SetShown(pause, false), call = Call(controller, &Nimbo_GameController::ResumeGame)] {
                 hide();
                 call();
               },
               "GameController.ResumeGame");
  // Unlike Resume, this and the next button only call the controller; neither hides the menu
  // itself.
  DialogButton(pause, 1, "Retry", "重新开始", Call(controller, &Nimbo_GameController::RetryLevel), "GameController.RetryLevel");
  DialogButton(pause, 2, "Menu", "返回主界面", Call(controller, &Nimbo_GameController::MainMenu), "GameController.MainMenu");
  d.PauseMenu = pause;

  // ---- the end panels ----
  eng::GameObject& complete = Dialog(canvasObject, "LevelComplete", "任务完成", eng::Color(0.4f, 1.0f, 0.45f, 1));
  DialogButton(complete, 0, "Next", "下一关", Call(controller, &Nimbo_GameController::NextLevel), "GameController.NextLevel");
  DialogButton(complete, 1, "Retry", "重新开始", Call(controller, &Nimbo_GameController::RetryLevel), "GameController.RetryLevel");
  DialogButton(complete, 2, "Menu", "返回主界面", Call(controller, &Nimbo_GameController::MainMenu), "GameController.MainMenu");
  d.LevelComplete = complete;

  // There is no "Next" button on this dialog, so Retry moves up to row 0.
  eng::GameObject& finalPanel = Dialog(canvasObject, "FinalComplete", "全部关卡完成", eng::Color(1.0f, 0.85f, 0.2f, 1));
  DialogButton(finalPanel, 0, "Retry", "重新开始", Call(controller, &Nimbo_GameController::RetryLevel), "GameController.RetryLevel");
  DialogButton(finalPanel, 1, "Menu", "返回主界面", Call(controller, &Nimbo_GameController::MainMenu), "GameController.MainMenu");
  d.FinalComplete = finalPanel;

  eng::GameObject& failed = Dialog(canvasObject, "LevelFailed", "任务失败", eng::Color(1.0f, 0.35f, 0.3f, 1));
  eng::GameObject& failedBox = failed.transform().Find("Box")->gameObject();
  // A container with a clear colour: only the icon and text inside are seen. It covers 105 to 175
  // units below the top, which is where row 0 would go, so the buttons of this dialog start at row
  // 1.
  eng::GameObject& reason = Panel(failedBox, "ReasonObject", {{0.5f, 1}, {0, -105}, {480, 70}}, eng::Color::Clear());
  d.GameOverLogo = Panel(reason, "GameOverLogo", {{0, 0.5f}, {10, 0}, {56, 56}}, eng::Color(1.0f, 0.55f, 0.2f, 1))
                       .GetComponent<eng::Image>();
  d.GameOverText = Label(reason, "GameOverText", {{0, 0.5f}, {80, 0}, {390, 60}}, "", 30, eng::TextAnchor::MiddleLeft);
  // Hidden separately from its dialog, so showing LevelFailed is not enough; this object has to be
  // activated as well.
  reason.SetActive(false);
  d.ReasonObject = reason;
  DialogButton(failed, 1, "Retry", "重新开始", Call(controller, &Nimbo_GameController::RetryLevel), "GameController.RetryLevel");
  DialogButton(failed, 2, "Menu", "返回主界面", Call(controller, &Nimbo_GameController::MainMenu), "GameController.MainMenu");
  d.LevelFailed = failed;

  // ---- help, exit and loading ----
  eng::GameObject& help = Dialog(canvasObject, "HelpScreen", "操作说明", eng::Color::White());
  Label(help.transform().Find("Box")->gameObject(), "Body", {{0.5f, 0.5f}, {0, -20}, {500, 200}},
        "按照提示飞到黄色信标处完成目标。\n限时关卡请在倒计时结束前完成。", 24);
  d.HelpScreen = help;
  eng::GameObject& exit = Dialog(canvasObject, "GameExit", "退出游戏？", eng::Color::White());
  d.GameExit = exit;
  // Fully opaque, unlike kDim, so the half-ready scene does not show through.
  eng::GameObject& loading = Screen(canvasObject, "LoadingScreen", eng::Color(0.01f, 0.02f, 0.04f, 1));
  Label(loading, "Text", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "加载中...", 40);
  d.LoadingScreen = loading;
  return d;
}

}  // namespace content::gameplay
