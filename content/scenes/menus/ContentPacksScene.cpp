// The content-pack loader: asks the publisher's shell where the packs are, loads them behind a
// progress bar and opens the scene they bring; back returns to the main menu.

#include "content/catalog/ContentPacks.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/channel/LoadFromFileExample.h"
#include "game/shared/Scenes.h"

namespace content::scenes {

using namespace ui;

void BuildContentPacks(eng::Scene& scene) {
  game::LoadFromFileExample& loader = Build(scene, "ContentPackLoader").Add<game::LoadFromFileExample>();
  loader.sceneName = std::string(catalog::kPackSceneToOpen);

  ObjectBuilder canvas = ScreenCanvas(scene);
  Backdrop(canvas);
  Label(canvas, "Title", {{0.5f, 1}, {0, -90}, {1000, 90}}, "扩展内容", 64, palette::kGold, eng::TextAnchor::MiddleCenter, true);
  Label(canvas, "Subtitle", {{0.5f, 1}, {0, -170}, {1000, 40}}, "EXTRA CONTENT PACKS", 26, palette::kSoftText);
  Label(canvas, "Hint", {{0.5f, 0.5f}, {0, 60}, {1000, 40}}, "正在向发行方获取扩展包，加载完成后自动进入", 24, palette::kText);
  loader.LodingImage = FillBar(canvas, "LoadingBar", {{0.5f, 0.5f}, {0, -10}, {760, 34}}, palette::kAccent);
  loader.LodingImage->SetFillAmount(0);
  eng::World& world = scene.world();
  CaptionButton(canvas, "BackBtn", {{0, 1}, {24, -24}, {150, 64}}, "返回",
                [&world] { world.LoadScene(game::SceneName(game::Scenes::MainMenu)); }, "LoadScene(MainMenu)",
                {palette::kQuiet, 26, "BACK"});
}

}  // namespace content::scenes
