// The splash screen: the game's title over the night sky and the health advisory that opens games
// in the Chinese market, for the moment it takes to load progress.

#include "content/scenes/menus/MenuScenes.h"
#include "content/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "game/flow/Nimbo_SplashScreen.h"

namespace content::scenes {

void BuildSplashScreen(eng::Scene& scene) {
  using namespace ui;
  ObjectBuilder canvas = ScreenCanvas(scene);
  Backdrop(canvas);
  Label(canvas, "Title", {{0.5f, 0.5f}, {0, 120}, {1100, 130}}, "SKY PATROL", 110, palette::kGold,
        eng::TextAnchor::MiddleCenter, true);
  Label(canvas, "Subtitle", {{0.5f, 0.5f}, {0, 30}, {900, 60}}, "天空巡逻队", 44, palette::kText);
  ObjectBuilder advisory = Decor(canvas, "Advisory", {{0.5f, 0}, {0, 40}, {1000, 110}}, palette::kPanel);
  Label(advisory, "Heading", {{0.5f, 1}, {0, -10}, {1000, 30}}, "健康游戏忠告", 22, palette::kGold);
  Label(advisory, "Text", {{0.5f, 0}, {0, 10}, {980, 64}},
        "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", 20,
        palette::kSoftText);

  Build(scene, "SplashScreen").With<game::Nimbo_SplashScreen>([](game::Nimbo_SplashScreen& splash) {
    splash.NextScene = game::Scenes::MainMenu;
    splash.WaitTime = 2.5f;
  });
}

}  // namespace content::scenes
