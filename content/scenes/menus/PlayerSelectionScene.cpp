// The hero selection: a card per hero (one shown at a time), the arrows, the three stat bars, the
// lock text, play and back, and the loading panel with its slider. Built in parts.

#include <string>

#include "content/catalog/Heroes.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/ui/UiKit.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/flow/Nimbo_PlayerSelection.h"

namespace content::scenes {

namespace {

using namespace ui;
using Screen = game::Nimbo_PlayerSelection;

// Cards share one spot at the centre of the stage, so they overlap completely and the screen has
// to show one at a time. The returned object is what the screen keeps as the hero's PlayerObject.
eng::GameObject& HeroCard(eng::GameObject& stage, const catalog::HeroRow& hero) {
  ObjectBuilder card = Decor(stage, hero.name, {{0.5f, 0.5f}, {0, 0}, {460, 420}}, hero.color);
  ObjectBuilder emblem = Decor(card, "Emblem", {{0.5f, 0.5f}, {0, 60}, {300, 230}}, eng::Color(0, 0, 0, 0.25f));
  // Stroke positions are measured from the centre of the emblem, so the drawing moves with it.
  for (const catalog::Stroke& s : hero.emblem) {
    Decor(emblem, "Stroke", {{0.5f, 0.5f}, {s.x, s.y}, {s.width, s.height}}, palette::kText.WithAlpha(0.9f));
  }
  Label(card, "Name", {{0.5f, 0}, {0, 90}, {440, 60}}, std::string(hero.title) + "  " + hero.name, 40, palette::kText,
        eng::TextAnchor::MiddleCenter, true);
  Label(card, "Role", {{0.5f, 0}, {0, 50}, {440, 36}}, hero.role, 22, palette::kText.WithAlpha(0.85f));
  return card;
}

eng::Image& StatRow(eng::GameObject& panel, int row, const char* caption, const char* name) {
  // The offset runs down from the panel's top edge. Row 1 gives y = -140, which puts the caption
  // at -120 and the bar at -156.
  const float y = -60.0f - 80.0f * static_cast<float>(row);
  Label(panel, std::string(name) + "Label", {{0, 1}, {24, y + 20}, {380, 30}}, caption, 22, palette::kSoftText,
        eng::TextAnchor::MiddleLeft);
  return FillBar(panel, name, {{0, 1}, {24, y - 16}, {380, 24}}, palette::kGold);
}

}  // namespace

eng::SceneBuild BuildPlayerSelection(eng::Scene& scene) {
  Screen& screen = Build(scene, "PlayerSelection").Add<Screen>();
  screen.PreviousScene = game::Scenes::MainMenu;
  screen.NextScene = game::Scenes::LevelSelection;
  const eng::Ref<Screen> ref(screen);
  // An alias into the screen component, used on both sides of the pauses below. Writing to it
  // fills the screen's own Selection_UI.
  game::Selection_Elements& elements = screen.Selection_UI;

  ObjectBuilder canvas = ScreenCanvas(scene);
  Backdrop(canvas);
  Label(canvas, "Title", {{0.5f, 1}, {0, -36}, {900, 70}}, "选择英雄", 54, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(canvas, "Subtitle", {{0.5f, 1}, {0, -106}, {900, 30}}, "CHOOSE YOUR HERO", 22, palette::kSoftText);
  co_yield 0.25f;

  // The stage spans x from -480 to -20. The arrows, 70 wide and centred at -530 and 30, leave 15
  // free on either side of it.
  eng::GameObject& stage = Area(canvas, "Stage", {{0.5f, 0.5f}, {-250, -10}, {460, 420}});
  // The catalogue's order becomes the order of screen.Players.
  for (const catalog::HeroRow& hero : catalog::Heroes()) {
    // A fresh entry for each hero, so StartLevel keeps its default unless the robot's branch sets
    // it. Nothing carries over from the hero before.
    game::PlayerAttributes entry;
    entry.Name = hero.name;
    entry.Info = hero.lockedInfo;
    entry.PlayerObject = HeroCard(stage, hero);
    entry.Speed = hero.speed;
    entry.Handling = hero.handling;
    entry.Acceleration = hero.acceleration;
    entry.LevelRequired = hero.levelRequired;
    // The eagle's heroes choose among the levels; the robot goes straight to its own.
    if (hero.kind == catalog::HeroKind::Robot) entry.StartLevel = catalog::FirstLevelOf(catalog::HeroKind::Robot);
    screen.Players.push_back(entry);
  }
  // The arrows are stored as game objects, while PlayBtn below is given the button itself.
  elements.PrevBtn = CaptionButton(canvas, "PrevBtn", {{0.5f, 0.5f}, {-530, -10}, {70, 130}}, "<",
                                   Call(ref, &Screen::Previous), "Nimbo_PlayerSelection.Previous",
                                   {palette::kQuiet, 48, ""})
                         .gameObject();
  elements.NextBtn = CaptionButton(canvas, "NextBtn", {{0.5f, 0.5f}, {30, -10}, {70, 130}}, ">", Call(ref, &Screen::Next),
                                   "Nimbo_PlayerSelection.Next", {palette::kQuiet, 48, ""})
                         .gameObject();
  co_yield 0.6f;

  ObjectBuilder stats = Decor(canvas, "Stats", {{0.5f, 0.5f}, {330, 40}, {430, 300}}, palette::kPanel);
  // The row index sets the height and the name labels the objects. What ties a bar to its stat is
  // the field it is assigned to, so these must be kept in step by hand.
  elements.Speed_Bar = StatRow(stats, 0, "速度  SPEED", "Speed_Bar");
  elements.Handling_Bar = StatRow(stats, 1, "操控  HANDLING", "Handling_Bar");
  elements.Acceleration_Bar = StatRow(stats, 2, "加速  ACCELERATION", "Acceleration_Bar");
  // Starts empty. The text for a locked hero travels separately, in the Info of the hero's entry.
  elements.InfoText = Label(canvas, "InfoText", {{0.5f, 0.5f}, {330, -150}, {430, 50}}, "", 26, palette::kGold,
                            eng::TextAnchor::MiddleCenter, true);
  elements.PlayBtn = CaptionButton(canvas, "PlayBtn", {{0.5f, 0}, {330, 40}, {300, 84}}, "出发",
                                   Call(ref, &Screen::PlayLevel), "Nimbo_PlayerSelection.PlayLevel",
                                   {palette::kAccent, 36, "GO"});
  CaptionButton(canvas, "BackBtn", {{0, 0}, {30, 30}, {200, 76}}, "返回", Call(ref, &Screen::BackBtn),
                "Nimbo_PlayerSelection.BackBtn", {palette::kQuiet, 30, "BACK"});

  // Built last so that it covers the cards, arrows and buttons when shown.
  eng::GameObject& progress = LoadingPanel(canvas, "提示：不同的英雄速度、操控和加速各不相同");
  elements.LoadingScreen = progress.transform().parent()->gameObject();
  // This screen is given a slider, where the level selection takes a fill image, so the two
  // helpers are not interchangeable.
  elements.FillBar = DisplaySlider(progress, "FillBar", {{0.5f, 0.5f}, {0, 0}, {760, 34}}, palette::kAccent);
}

}  // namespace content::scenes
