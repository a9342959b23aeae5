// The level-selection screen: a grid of level buttons (the catalogue's levels, the rest still to come),
// the back button, the unlock-by-video button, and the loading panel with its bar. Built in parts.

#include <string>

#include "content/catalog/Levels.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/channel/NativeAdViews.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/DisabledMark.h"
#include "engine/ui/Image.h"
#include "game/flow/Nimbo_LevelSelection.h"

namespace content::scenes {

namespace {

using namespace ui;
using Screen = game::Nimbo_LevelSelection;

void Header(eng::GameObject& canvas) {
  Label(canvas, "Title", {{0.5f, 1}, {0, -36}, {900, 70}}, "选择关卡", 54, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(canvas, "Subtitle", {{0.5f, 1}, {0, -106}, {900, 30}}, "SELECT LEVEL", 22, palette::kSoftText);
}

// A level button's cell in the grid, and the room the panel leaves round the grid, canvas units.
constexpr eng::Vec2 kLevelCell{220, 190};
constexpr eng::Vec2 kLevelPanelMargin{60, 40};

int GridRows() { return catalog::LevelGridButtons() / catalog::kLevelGridColumns; }

eng::Vec2 LevelPanelSize() {
  return {kLevelCell.x * static_cast<float>(catalog::kLevelGridColumns) + kLevelPanelMargin.x,
          kLevelCell.y * static_cast<float>(GridRows()) + kLevelPanelMargin.y};
}

// A padlock badge in the tile's top corner, up while the level's button is locked (the screen
// unlocks buttons at start and after a rewarded video; the mark follows either way).
void Shape(eng::GameObject& parent, const char* name, const Place& place, const char* sprite, eng::Color color) {
  Decor(parent, name, place, color).object().GetComponent<eng::Image>()->sprite = eng::Sprite::Named(sprite);
}

void LockMark(ObjectBuilder& button) {
  ObjectBuilder lock = Area(button, "Lock", {{1, 1}, {-8, -8}, {58, 58}});
  Shape(lock, "Badge", {{0.5f, 0.5f}, {0, 0}, {58, 58}}, "Disc", eng::Color(0.04f, 0.06f, 0.12f, 0.85f));
  Shape(lock, "Padlock", {{0.5f, 0.5f}, {0, 1}, {34, 34}}, "Padlock", palette::kGold);
  button.Add<eng::DisabledMark>().mark = lock.object();
}

// Level n sits at column (n - 1) % columns of row (n - 1) / columns of the grid, which is centred
// on the panel, whatever the scene order.
void LevelButton(eng::GameObject& panel, int number) {
  const std::string name = std::to_string(number);
  const int column = (number - 1) % catalog::kLevelGridColumns;
  const int row = (number - 1) / catalog::kLevelGridColumns;
  const bool comingSoon = number > catalog::LevelCount();
  const float columnsLeft = static_cast<float>(catalog::kLevelGridColumns - 1) / 2;  // of the panel's centre
  const float rowsAbove = static_cast<float>(GridRows() - 1) / 2;
  const eng::Vec2 at{kLevelCell.x * (static_cast<float>(column) - columnsLeft),
                     kLevelCell.y * (rowsAbove - static_cast<float>(row))};
  ObjectBuilder button = Panel(panel, name, {{0.5f, 0.5f}, at, {190, 160}}, palette::kButton);
  button.Add<eng::Button>().targetGraphic = button.object().GetComponent<eng::Image>();
  Decor(button, "Lip", {{0.5f, 0}, {0, 0}, {190, 6}}, eng::Color(0, 0, 0, 0.25f));
  Label(button, "Number", {{0.5f, 0.5f}, {0, 18}, {190, 90}}, name, 72, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(button, "Caption", {{0.5f, 0}, {0, 14}, {190, 30}}, comingSoon ? "敬请期待" : "第" + name + "关", 22,
        comingSoon ? palette::kSoftText : palette::kGold);
  LockMark(button);
}

void Footer(eng::GameObject& canvas, const eng::Ref<Screen>& screen) {
  CaptionButton(canvas, "BackBtn", {{0, 0}, {30, 30}, {200, 76}}, "返回", Call(screen, &Screen::BackBtn),
                "Nimbo_LevelSelection.BackBtn", {palette::kQuiet, 30, "BACK"});
  CaptionButton(canvas, "UnlockBtn", {{1, 0}, {-30, 30}, {380, 76}}, "看视频解锁下一关", Call(screen, &Screen::UnlockNextLevelAd),
                "Nimbo_LevelSelection.UnlockNextLevelAd", {palette::kAccent, 28, "WATCH A VIDEO TO UNLOCK"});
}

}  // namespace

eng::SceneBuild BuildLevelSelection(eng::Scene& scene) {
  Screen& screen = Build(scene, "LevelSelection").Add<Screen>();
  screen.PreviousScene = game::Scenes::MainMenu;
  screen.NextScene = game::Scenes::GamePlay;
  screen.Locked = true;
  screen.PlayableLevels = catalog::LevelCount();
  const eng::Ref<Screen> ref(screen);

  ObjectBuilder canvas = ScreenCanvas(scene);
  Backdrop(canvas);
  Header(canvas);
  co_yield 0.3f;

  ObjectBuilder panel = Panel(canvas, "LevelsPanel", {{0.5f, 0.5f}, {0, 0}, LevelPanelSize()}, palette::kPanel);
  screen.LevelsPanel = panel.object();
  // Last first: the screen takes the level order from the buttons' names, never from the order it
  // finds them in, and the scene keeps it to that.
  for (int number = catalog::LevelGridButtons(); number >= 1; --number) LevelButton(panel, number);
  co_yield 0.7f;

  Footer(canvas, ref);
  eng::GameObject& progress = LoadingPanel(canvas, "提示：飞到信标处完成目标，完成全部目标即可过关");
  screen.LoadingScreen = progress.transform().parent()->gameObject();
  screen.FillBar = FillBar(progress, "FillBar", {{0.5f, 0.5f}, {0, 0}, {760, 34}}, palette::kAccent);
  Build(scene, "ButtonClick").With<eng::AudioSource>([&scene, &screen](eng::AudioSource& click) {
    click.clip = eng::Audio::Of(scene.world()).clips().Get("MenuClick");
    click.playOnAwake = false;
    screen.ButtonClick = click;
  });
  PlaceNativeAdViews(scene);
}

}  // namespace content::scenes
