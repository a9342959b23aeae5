// The hero selection: a card per hero (one shown at a time), the arrows, the three stat bars, the
// lock text, play and back, and the loading panel with its slider. Built in parts.

#include <array>
#include <string>
#include <vector>

#include "content/menus/MenuScenes.h"
#include "content/menus/MenuUi.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/flow/Nimbo_PlayerSelection.h"

namespace content::menus {

namespace {

using Screen = game::Nimbo_PlayerSelection;

// A rectangle of a hero's emblem, in card units from the emblem's centre.
struct Stroke {
  // Decor centres each rectangle on (x, y), with y pointing up: Eagle's {0, -50, 90, 16} is a bar
  // 90 wide whose middle lies 50 below the emblem's centre.
  float x, y, width, height;
};

struct Hero {
  const char* name;
  const char* title;
  const char* role;
  const char* info;  // shown while the hero is locked
  // The level number is repeated in the text of `info`, so change both together: Titan has 3 here
  // and its lock text names level 3.
  int speed, handling, acceleration, levelRequired;
  eng::Color color;
  // All strokes fit the 300 x 230 emblem area that HeroCard makes. Titan's legs come closest to
  // its edge: -78 - 35 = -113, where the area ends at -115.
  std::vector<Stroke> emblem;
};

// The table is built on the first call and shared afterwards. Its order becomes the order of
// `screen.Players`, because BuildPlayerSelection adds one entry per row.
const std::array<Hero, 3>& Heroes() {
  static const std::array<Hero, 3> heroes{{
      {"Eagle", "雄鹰", "空中巡逻机 · 可变形为警车", "", 70, 65, 60, 1, eng::Color(0.15f, 0.45f, 0.85f, 1),
       {{0, 0, 220, 22}, {0, 10, 40, 90}, {0, -50, 90, 16}, {0, 60, 26, 30}}},
      {"Titan", "钢铁卫士", "重装机器人 · 可驾驶机甲", "解锁第3关后可用", 45, 80, 50, 3, eng::Color(0.55f, 0.3f, 0.75f, 1),
       {{0, 15, 120, 110}, {0, 88, 60, 40}, {-85, 15, 34, 120}, {85, 15, 34, 120}, {-30, -78, 40, 70}, {30, -78, 40, 70}}},
      {"Falcon", "猎隼", "高速拦截机 · 导弹专家", "解锁第5关后可用", 95, 55, 90, 5, eng::Color(0.85f, 0.35f, 0.2f, 1),
       {{0, 0, 30, 170}, {-50, -20, 90, 18}, {50, -20, 90, 18}, {-90, -45, 20, 50}, {90, -45, 20, 50}, {0, -75, 80, 14}}},
  }};
  return heroes;
}

// Binds a method of the screen to a button. The listener holds a Ref instead of a plain pointer
// and asks it again on each click, so a click does nothing once the Ref gives null.
std::function<void()> Call(const eng::Ref<Screen>& screen, void (Screen::*operation)()) {
  return [screen, operation] {
    if (Screen* s = screen.get()) (s->*operation)();
  };
}

// Every card has the same size and centre on the stage, so the cards lie exactly on top of each
// other. The returned object becomes the entry's PlayerObject.
eng::GameObject& HeroCard(eng::GameObject& stage, const Hero& hero) {
  ObjectBuilder card = Decor(stage, hero.name, {{0.5f, 0.5f}, {0, 0}, {460, 420}}, hero.color);
  ObjectBuilder emblem = Decor(card, "Emblem", {{0.5f, 0.5f}, {0, 60}, {300, 230}}, eng::Color(0, 0, 0, 0.25f));
  for (const Stroke& s : hero.emblem) {
    Decor(emblem, "Stroke", {{0.5f, 0.5f}, {s.x, s.y}, {s.width, s.height}}, palette::kText.WithAlpha(0.9f));
  }
  // Both labels are placed from the card's bottom edge. The name reaches from 90 to 150 and the
  // role from 50 to 86, just under the emblem, whose lower edge is at 210 + 60 - 115 = 155.
  Label(card, "Name", {{0.5f, 0}, {0, 90}, {440, 60}}, std::string(hero.title) + "  " + hero.name, 40, palette::kText,
        eng::TextAnchor::MiddleCenter, true);
  Label(card, "Role", {{0.5f, 0}, {0, 50}, {440, 36}}, hero.role, 22, palette::kText.WithAlpha(0.85f));
  return card;
}

eng::Image& StatRow(eng::GameObject& panel, int row, const char* caption, const char* name) {
  // Rows go down from the panel's top edge, 80 units apart. Row 1 gives y = -140: its caption
  // spans -120 to -150 and its bar -156 to -180. Row 2's bar ends at -260, inside the 300-unit
  // panel, so a fourth row would need a taller one.
  const float y = -60.0f - 80.0f * static_cast<float>(row);
  Label(panel, std::string(name) + "Label", {{0, 1}, {24, y + 20}, {380, 30}}, caption, 22, palette::kSoftText,
        eng::TextAnchor::MiddleLeft);
  return FillBar(panel, name, {{0, 1}, {24, y - 16}, {380, 24}}, palette::kGold);
}

// The loading bar of this screen is a slider the player cannot drag.
eng::Slider& LoadingSlider(eng::GameObject& track) {
  ObjectBuilder bar = Decor(track, "FillBar", {{0.5f, 0.5f}, {0, 0}, {760, 34}}, eng::Color(0, 0, 0, 0.45f));
  eng::Slider& slider = bar.Add<eng::Slider>();
  slider.interactable = false;
  ObjectBuilder fill = Build(bar, "Fill").With<eng::RectTransform>([](eng::RectTransform& rect) { rect.sizeDelta = {0, 0}; });
  fill.With<eng::Image>([](eng::Image& image) {
    image.color = palette::kAccent;
    image.raycastTarget = false;
  });
  slider.fillRect = fill.object().GetComponent<eng::RectTransform>();
  // Starts the bar empty without calling the slider's change listeners.
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

// A coroutine that pauses after the headings and after the cards, yielding how far it has got. The
// screen is only partly wired until it has run to its end: the stat bars, the lock text and
// PlayBtn are set after the second pause, the loading panel last. `scene` is held by reference and
// must outlive the build.
eng::SceneBuild BuildPlayerSelection(eng::Scene& scene) {
  Screen& screen = Build(scene, "PlayerSelection").Add<Screen>();
  screen.PreviousScene = game::Scenes::MainMenu;
  screen.NextScene = game::Scenes::LevelSelection;
  const eng::Ref<Screen> ref(screen);
  game::Selection_Elements& ui = screen.Selection_UI;

  ObjectBuilder canvas = MenuCanvas(scene);
  Backdrop(canvas);
  Label(canvas, "Title", {{0.5f, 1}, {0, -36}, {900, 70}}, "选择英雄", 54, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(canvas, "Subtitle", {{0.5f, 1}, {0, -106}, {900, 30}}, "CHOOSE YOUR HERO", 22, palette::kSoftText);
  co_yield 0.25f;

  eng::GameObject& stage = Area(canvas, "Stage", {{0.5f, 0.5f}, {-250, -10}, {460, 420}});
  for (const Hero& hero : Heroes()) {
    game::PlayerAttributes entry;
    entry.Name = hero.name;
    entry.Info = hero.info;
    entry.PlayerObject = HeroCard(stage, hero);
    entry.Speed = hero.speed;
    entry.Handling = hero.handling;
    entry.Acceleration = hero.acceleration;
    entry.LevelRequired = hero.levelRequired;
    screen.Players.push_back(entry);
  }
  // The arrows flank the stage, which spans x = -480 to -20. This one ends at -530 + 35 = -495 and
  // the next starts at 30 - 35 = -5, so both keep 15 units clear of the card.
  ui.PrevBtn = MenuButton(canvas, "PrevBtn", {{0.5f, 0.5f}, {-530, -10}, {70, 130}}, "<", Call(ref, &Screen::Previous),
                          "Nimbo_PlayerSelection.Previous", {palette::kQuiet, 48, ""})
                   .gameObject();
  ui.NextBtn = MenuButton(canvas, "NextBtn", {{0.5f, 0.5f}, {30, -10}, {70, 130}}, ">", Call(ref, &Screen::Next),
                          "Nimbo_PlayerSelection.Next", {palette::kQuiet, 48, ""})
                   .gameObject();
  co_yield 0.6f;

  ObjectBuilder stats = Decor(canvas, "Stats", {{0.5f, 0.5f}, {330, 40}, {430, 300}}, palette::kPanel);
  ui.Speed_Bar = StatRow(stats, 0, "速度  SPEED", "Speed_Bar");
  ui.Handling_Bar = StatRow(stats, 1, "操控  HANDLING", "Handling_Bar");
  ui.Acceleration_Bar = StatRow(stats, 2, "加速  ACCELERATION", "Acceleration_Bar");
  ui.InfoText = Label(canvas, "InfoText", {{0.5f, 0.5f}, {330, -150}, {430, 50}}, "", 26, palette::kGold,
                      eng::TextAnchor::MiddleCenter, true);
  ui.PlayBtn = MenuButton(canvas, "PlayBtn", {{0.5f, 0}, {330, 40}, {300, 84}}, "出发", Call(ref, &Screen::PlayLevel),
                          "Nimbo_PlayerSelection.PlayLevel", {palette::kAccent, 36, "GO"});
  MenuButton(canvas, "BackBtn", {{0, 0}, {30, 30}, {200, 76}}, "返回", Call(ref, &Screen::BackBtn),
             "Nimbo_PlayerSelection.BackBtn", {palette::kQuiet, 30, "BACK"});

  eng::GameObject& progress = LoadingPanel(canvas, "提示：不同的英雄速度、操控和加速各不相同");
  // LoadingPanel returns the track, so the panel to show is reached as its parent. This holds only
  // while the track stays a direct child of the panel.
  ui.LoadingScreen = progress.transform().parent()->gameObject();
  ui.FillBar = LoadingSlider(progress);
}

}  // namespace content::menus
