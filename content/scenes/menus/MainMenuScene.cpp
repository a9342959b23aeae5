// The title screen: the game's name, a big play button, the hero selection, and a row of the
// publisher's buttons; exit and the reset of progress ask first, and a help panel explains the game.
// The daily sign-in calendar, the coin store and the settings open from their own buttons.

#include "content/catalog/ContentPacks.h"
#include "content/catalog/Demonstration.h"
#include "content/scenes/channel/NativeAdViews.h"
#include "content/scenes/menus/MainMenuPanels.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/settings/SettingsScreen.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/channel/ADEvent.h"
#include "game/channel/AdController.h"
#include "game/channel/AdShowIcon.h"
#include "game/flow/Nimbo_MainMenu.h"
#include "game/shared/Scenes.h"

namespace content::scenes {

namespace {

using namespace ui;
using Menu = game::Nimbo_MainMenu;

void Title(eng::GameObject& canvas) {
  Label(canvas, "Title", {{0.5f, 1}, {0, -70}, {1100, 120}}, "SKY PATROL", 100, palette::kGold,
        eng::TextAnchor::MiddleCenter, true);
  Label(canvas, "Subtitle", {{0.5f, 1}, {0, -190}, {900, 50}}, "天空巡逻队", 40, palette::kText);
  Label(canvas, "Tagline", {{0.5f, 1}, {0, -240}, {900, 36}}, "驾驶雄鹰巡逻城市，击退来犯的机器人", 22, palette::kSoftText);
  Label(canvas, "Version", {{1, 0}, {-16, 8}, {200, 28}}, "v1.0", 16, palette::kSoftText, eng::TextAnchor::LowerRight);
}

void HelpScreen(eng::GameObject& canvas, Menu& menu) {
  // The layer is stored in the menu before the buttons are made, because the close button's action
  // is built from menu.HelpScreen. The same order holds in the exit and reset dialogs below.
  const Dialog help = MakeDialog(canvas, "HelpScreen", MenuDialogLook({760, 440}));
  menu.HelpScreen = help.layer;
  eng::GameObject& box = help.box;
  Label(box, "Heading", {{0.5f, 1}, {0, -30}, {700, 50}}, "游戏说明  HOW TO PLAY", 34, palette::kGold,
        eng::TextAnchor::MiddleCenter, true);
  Label(box, "Body", {{0.5f, 0.5f}, {0, 10}, {680, 220}},
        "在关卡选择中挑选已解锁的关卡。\n飞向每个目标的信标，完成所有目标即可过关。\n限时关卡要在倒计时结束前完成。\n"
        "过关会解锁下一关，也可以观看视频直接解锁。",
        24, palette::kText);
  CaptionButton(box, "CloseBtn", {{0.5f, 0}, {0, 30}, {240, 70}}, "知道了", SetActive(menu.HelpScreen, false),
                "HelpScreen.SetActive(false)", {palette::kButton, 28, "GOT IT"});
}

void ExitDialogue(eng::GameObject& canvas, Menu& menu, const eng::Ref<Menu>& ref) {
  const Dialog exit = MakeDialog(canvas, "ExitDialogue", MenuDialogLook({600, 300}));
  menu.ExitDialogue = exit.layer;
  eng::GameObject& box = exit.box;
  Label(box, "Question", {{0.5f, 1}, {0, -50}, {560, 90}}, "确定要退出游戏吗？", 36, palette::kText,
        eng::TextAnchor::MiddleCenter, true);
  // The two buttons are 220 wide and centred at -130 and 130, so they span -240 to -20 and 20 to
  // 240, with 40 between them. The reset dialog uses the same spacing.
  CaptionButton(box, "ConfirmBtn", {{0.5f, 0}, {-130, 40}, {220, 76}}, "退出", Call(ref, &Menu::Exit), "Nimbo_MainMenu.Exit",
                {palette::kWarning, 30, "QUIT"});
  CaptionButton(box, "CancelBtn", {{0.5f, 0}, {130, 40}, {220, 76}}, "取消", SetActive(menu.ExitDialogue, false),
                "ExitDialogue.SetActive(false)", {palette::kQuiet, 30, "CANCEL"});
}

// The reset of progress cannot be undone, so the row's button only asks; confirming resets.
void ResetDialogue(eng::GameObject& canvas, Menu& menu, const eng::Ref<Menu>& ref) {
  const Dialog reset = MakeDialog(canvas, "ResetDialogue", MenuDialogLook({640, 320}));
  menu.ResetDialogue = reset.layer;
  eng::GameObject& box = reset.box;
  Label(box, "Question", {{0.5f, 1}, {0, -44}, {600, 70}}, "确定要重置进度吗？", 36, palette::kText,
        eng::TextAnchor::MiddleCenter, true);
  Label(box, "Warning", {{0.5f, 1}, {0, -110}, {600, 40}}, "已解锁的关卡和金币将全部清除，无法恢复", 22, palette::kSoftText);
  // The button is kept because it needs two actions: CaptionButton binds the reset, and the
  // listener added below hides the dialog. Cancel has the hiding action alone, so it leaves
  // progress untouched.
  eng::Button& confirm = CaptionButton(box, "ConfirmBtn", {{0.5f, 0}, {-130, 40}, {220, 76}}, "重置",
                                       Call(ref, &Menu::ResetSaveData), "Nimbo_MainMenu.ResetSaveData",
                                       {palette::kWarning, 30, "RESET"});
  confirm.onClick.AddPersistentListener(SetActive(menu.ResetDialogue, false), "ResetDialogue.SetActive(false)");
  CaptionButton(box, "CancelBtn", {{0.5f, 0}, {130, 40}, {220, 76}}, "取消", SetActive(menu.ResetDialogue, false),
                "ResetDialogue.SetActive(false)", {palette::kQuiet, 30, "CANCEL"});
}

// The channel's parts of the menu: the customer-service line and the switches of the more-games
// and privacy buttons (ADEvent), the ad icon where the channel allows one, and the content packs.
void ChannelParts(eng::Scene& scene, eng::GameObject& canvas, eng::Button& moreGames, eng::Button& privacy) {
  // ADEvent sits on this area and is handed the objects it works with: the line built here and two
  // buttons that the caller has already made.
  ObjectBuilder info = Area(canvas, "ChannelInfo", {{0, 0}, {24, 118}, {460, 34}});
  game::ADEvent& panel = info.Add<game::ADEvent>();
  ObjectBuilder mail = Decor(info, "Email", {{0, 0.5f}, {0, 0}, {460, 34}}, eng::Color(0, 0, 0, 0.45f));
  // The text starts empty. ADEvent receives the dark bar around it, not the label, so switching
  // that object affects both.
  Label(mail, "Text", {{0.5f, 0.5f}, {0, 0}, {440, 34}}, "", 20, palette::kSoftText, eng::TextAnchor::MiddleLeft);
  panel.Email = mail.object();
  panel.MoreGame = moreGames.gameObject();
  panel.YsclBtn = privacy.gameObject();

  Build(scene, "AdController").With<game::AdController>();
  eng::Button& adIcon = CaptionButton(canvas, "AdIcon", {{0, 0.5f}, {24, 40}, {96, 96}}, "AD",
                                      [] {
                                        // The controller is looked up at the moment of the click,
                                        // not captured when the menu is built. If there is none,
                                        // the click does nothing.
                                        if (game::AdController* ads = game::AdController::_AdController().get()) ads->ShowAD();
                                      },
                                      "AdController.ShowAD", {palette::kAccent, 30, "广告"});
  // The component goes on the button's own object, so it governs this icon and not the rest of the
  // menu.
  adIcon.gameObject().AddComponent<game::AdShowIcon>();

  // The button's action captures the world by reference, so the world must outlive the button.
  // DemoEntry's action depends on the same rule.
  eng::World& world = scene.world();
  CaptionButton(canvas, "PacksBtn", {{0, 1}, {24, -104}, {150, 64}}, "扩展",
                [&world] { world.LoadScene(catalog::kContentPacksScene); }, "LoadScene(ContentPacks)",
                {palette::kQuiet, 26, "PACKS"});
}

// The demonstration scene: the dinosaur, the door and the dummies.
void DemoEntry(eng::GameObject& canvas, eng::World& world) {
  CaptionButton(canvas, "DemoBtn", {{0, 1}, {24, -184}, {150, 64}}, "演示",
                [&world] { world.LoadScene(catalog::kDemonstrationScene); }, "LoadScene(Demonstration)",
                {palette::kQuiet, 26, "DEMO"});
}

}  // namespace

void BuildMainMenu(eng::Scene& scene) {
  // The menu component is made first because the buttons call its methods and the dialog builders
  // write their layers into its fields.
  Menu& menu = Build(scene, "MainMenu").Add<Menu>();
  menu.NextScene = game::Scenes::LevelSelection;
  const eng::Ref<Menu> ref(menu);

  ObjectBuilder canvas = ScreenCanvas(scene);
  Backdrop(canvas);
  Title(canvas);

  CaptionButton(canvas, "PlayBtn", {{0.5f, 0.5f}, {0, -20}, {400, 100}}, "开始游戏", Call(ref, &Menu::PlayBtn),
                "Nimbo_MainMenu.PlayBtn", {palette::kAccent, 40, "PLAY"});
  eng::World& world = scene.world();
  CaptionButton(canvas, "HeroesBtn", {{0.5f, 0.5f}, {0, -140}, {400, 76}}, "选择英雄",
                [&world] { world.LoadScene(game::SceneName(game::Scenes::PlayerSelection)); },
                "LoadScene(PlayerSelection)", {palette::kButton, 30, "HEROES"});

  // The look shared by the bottom row. The loop copies it and fills in the subtitle for each
  // button.
  const ButtonLook quiet{palette::kQuiet, 24, ""};
  struct Small {
    const char* name;
    const char* caption;
    const char* subtitle;
    void (Menu::*operation)();  // none: the button opens a dialog, bound once the dialog exists
    const char* target;
  };
  // The order matters beyond the layout: entries 0 and 1 are passed to ChannelParts as the
  // more-games and privacy buttons. Moving them means changing those indices too.
  const Small row[] = {{"MoreFunBtn", "更多游戏", "MORE GAMES", &Menu::MoreFunBtn, "Nimbo_MainMenu.MoreFunBtn"},
                       {"PrivacyBtn", "隐私政策", "PRIVACY", &Menu::ShowRateUs, "Nimbo_MainMenu.ShowRateUs"},
                       {"ResetBtn", "重置进度", "RESET", nullptr, ""},
                       {"LogOutBtn", "注销账号", "LOG OUT", &Menu::LogOut, "Nimbo_MainMenu.LogOut"}};
  // Set in the loop by the entry without an operation, and used without a null check further down.
  // The row must keep exactly one such entry: with two, the last would win and the first would
  // stay unbound.
  eng::Button* resetButton = nullptr;
  // The array size and the loop bound are both written as 4, so a change in the number of row
  // entries has to be made in both places.
  eng::Button* rowButtons[4] = {};
  for (int i = 0; i < 4; ++i) {
    ButtonLook look = quiet;
    look.subtitle = row[i].subtitle;
    // The centres fall at -315, -105, 105 and 315, so the row is symmetrical about the middle,
    // with 20 between buttons of width 190. An entry without an operation passes a null action
    // here.
    eng::Button& button = CaptionButton(canvas, row[i].name, {{0.5f, 0}, {-315.0f + 210.0f * i, 40}, {190, 70}},
                                        row[i].caption, row[i].operation ? Call(ref, row[i].operation) : nullptr,
                                        row[i].target, look);
    if (!row[i].operation) resetButton = &button;
    rowButtons[i] = &button;
  }
  // Has to follow the loop, which fills the pointers that are dereferenced here.
  ChannelParts(scene, canvas, *rowButtons[0], *rowButtons[1]);
  DemoEntry(canvas, world);

  // Exit, help and reset open their dialogs; the dialogs are built last so they lie over everything.
  eng::Button& exitButton = CaptionButton(canvas, "ExitBtn", {{0, 1}, {24, -24}, {150, 64}}, "退出", nullptr, "",
                                          {palette::kQuiet, 26, "EXIT"});
  // Like its neighbours, this button is made with a null action and an empty target name, because
  // the dialog it opens does not exist yet. The listener is added after the dialogs are built.
  eng::Button& helpButton =
      CaptionButton(canvas, "HelpBtn", {{1, 1}, {-24, -24}, {64, 64}}, "?", nullptr, "", {palette::kQuiet, 36, ""});
  eng::Button& settingsButton = CaptionButton(canvas, "SettingsBtn", {{1, 1}, {-104, -24}, {150, 64}}, "设置", nullptr, "",
                                              {palette::kQuiet, 26, "SETTINGS"});
  // The sign-in calendar and the coin store, either side of the hero selection.
  eng::Button& signIn = CaptionButton(canvas, "SignInBtn", {{0.5f, 0.5f}, {-330, -140}, {220, 76}}, "每日签到", nullptr, "",
                                      {palette::kButton, 28, "SIGN IN"});
  eng::Button& storeButton = CaptionButton(canvas, "StoreBtn", {{0.5f, 0.5f}, {330, -140}, {220, 76}}, "金币商店",
                                           nullptr, "", {palette::kButton, 28, "STORE"});
  // BuildStorePanel creates the panel at once and returns the function that opens it, which
  // becomes the listener. The settings and sign-in builders are used in the same way.
  storeButton.onClick.AddPersistentListener(BuildStorePanel(canvas), "StorePanel.Show(Move)");
  HelpScreen(canvas, menu);
  ExitDialogue(canvas, menu, ref);
  ResetDialogue(canvas, menu, ref);
  // The settings panel goes on the menu's canvas after the buttons and the other dialogs, so it is
  // drawn over them.
  settingsButton.onClick.AddPersistentListener(BuildSettingsPanel(canvas, MenuSettingsLook()), "SettingsPanel.Open");
  // This builder takes the scene, not the canvas, because the calendar has a canvas with its own
  // sorting order. Its place in this sequence does not decide what it covers.
  signIn.onClick.AddPersistentListener(BuildSignInPanel(scene), "SignViewInfo.Show");
  // These three actions are made from fields that HelpScreen, ExitDialogue and ResetDialogue fill,
  // so they must come after those calls.
  exitButton.onClick.AddPersistentListener(SetActive(menu.ExitDialogue, true), "ExitDialogue.SetActive(true)");
  helpButton.onClick.AddPersistentListener(SetActive(menu.HelpScreen, true), "HelpScreen.SetActive(true)");
  resetButton->onClick.AddPersistentListener(SetActive(menu.ResetDialogue, true), "ResetDialogue.SetActive(true)");

  Build(scene, "MenuMusic").With<eng::AudioSource>([&scene](eng::AudioSource& music) {
    music.clip = eng::Audio::Of(scene.world()).clips().Get("MenuMusic");
    music.loop = true;
    music.volume = 0.4f;
    // Putting the track on the music bus lets it be controlled apart from sounds on other buses.
    music.bus = eng::AudioBus::Music;
  });
  PlaceNativeAdViews(scene);
}

}  // namespace content::scenes
