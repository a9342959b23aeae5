#include "content/scenes/gameplay/WeaponsHud.h"

#include "content/catalog/Weapons.h"
#include "content/templates/weapons/WeaponIcons.h"
#include "content/ui/UiKit.h"
#include "game/hud/FireControls.h"
#include "game/hud/UIGameController.h"

namespace content::scenes {
namespace {

using namespace ui;

// Shared by the hit point text, its bar and the hero's health slider, so that all three read as
// one value.
const eng::Color kHpColour(0.3f, 0.9f, 0.35f, 1);
const eng::Color kReloadColour(1, 0.75f, 0.25f, 1);

// Dereferences the component without a check, so it relies on Decor putting an Image on the object
// it makes.
eng::Image& Square(eng::GameObject& parent, const char* name, const Place& place, eng::Color color) {
  return *Decor(parent, name, place, color).object().GetComponent<eng::Image>();
}

// BuildWeaponsHud passes the canvas as `panel`, so these lines are not hidden along with PlayerUI.
void Readouts(eng::GameObject& panel, game::UIGameController& hud) {
  // Under the pause and switch buttons of the top-right corner.
  eng::GameObject& readouts = Area(panel, "Readouts", {{1, 1}, {-16, -170}, {220, 108}});
  // Rows step down by 26, the height of a line: row 2 lands at -12 - 52 = -64.
  auto line = [&](const char* name, int row, const char* text) {
    return eng::Ref<eng::Text>(Label(readouts, name, {{0, 1}, {0, -12.0f - 26.0f * row}, {220, 26}}, text, 18,
                                     palette::kSoftText, eng::TextAnchor::MiddleLeft));
  };
  hud.HeigthView = line("HeigthView", 0, "");
  hud.HeigthUpView = line("HeigthUpView", 1, "");
  hud.EngineForceView = line("EngineForceView", 2, "");
  hud.UpDragView = line("UpDragView", 3, "");
}

}  // namespace

void BuildWeaponsHud(eng::GameObject& canvas, game::Nimbo_GameController& controller) {
  ObjectBuilder holder = Area(canvas, "WeaponsHud", {{0, 0}, {0, 0}, {1, 1}});
  game::UIGameController& hud = holder.Add<game::UIGameController>();
  // Above the radar, which has the lower-left 200 x 200 pixels.
  ObjectBuilder panel = Panel(canvas, "PlayerUI", {{0, 0}, {16, 216}, {420, 120}}, palette::kHudBar);
  hud.PlayerUI = panel.object();

  hud.WeaponIcon = Square(panel, "WeaponIcon", {{0, 0.5f}, {10, 0}, {96, 96}}, eng::Color::White());
  for (const catalog::WeaponRow& row : catalog::Weapons()) hud.WeaponIcons.push_back(templates::WeaponIcon(row));
  // The icon table: entry 5 is the Standard gun, entries 0..4 the other types in their order.
  hud.WeaponIcons = {hud.WeaponIcons[1], hud.WeaponIcons[3], hud.WeaponIcons[2], hud.WeaponIcons[4], hud.WeaponIcons[5],
                     hud.WeaponIcons[0]};
  hud.WeaponIcon->sprite = hud.WeaponIcons[5];
  hud.BulletCount = Label(panel, "BulletCount", {{0, 1}, {166, -8}, {120, 40}}, "", 30, palette::kHudText);
  eng::Image& reload = FillBar(panel, "ReloadProcess", {{0, 1}, {166, -54}, {120, 10}}, kReloadColour);
  hud.ReloadProcess = reload;
  hud.HpValueText = Label(panel, "HpValueText", {{0, 0}, {166, 24}, {120, 30}}, "", 26, kHpColour);
  hud.HpIcon = FillBar(panel, "HpIcon", {{0, 0}, {166, 10}, {120, 12}}, kHpColour);

  hud.EnemyRadarAlarm = Decor(canvas, "EnemyRadarAlarm", {{0, 0}, {446, 180}, {36, 36}}, eng::Color(1, 0.75f, 0.1f, 1)).object();
  hud.RocketAlarm = Decor(canvas, "RocketAlarm", {{0, 0}, {446, 130}, {36, 36}}, eng::Color(1, 0.2f, 0.15f, 1)).object();
  Readouts(canvas, hud);

  // The hero's hit points: the bar's range is the hero's full hit points.
  ObjectBuilder track = Panel(canvas, "HealthBar", {{0, 0}, {16, 346}, {240, 14}}, palette::kHudBar);
  eng::Slider& bar = DisplaySlider(track, "Slider", {{0.5f, 0.5f}, {0, 0}, {240, 14}}, kHpColour);
  bar.SetMaxValue(catalog::kHeroHitPoints);
  bar.SetValue(catalog::kHeroHitPoints);
  controller.health = bar;

  controller.fireButton = CaptionButton(canvas, "FireButton", {{1, 0}, {-16, 190}, {160, 100}}, "开火", nullptr, "",
                                        HudButtonLook());
  // The fire keys and mouse buttons press the same button.
  holder.Add<game::FireControls>().FireButton = controller.fireButton;
  CaptionButton(canvas, "SwitchWeaponButton", {{1, 0}, {-16, 104}, {160, 60}}, "切换武器",
                Call(hud, &game::UIGameController::SwitchUpWeapon), "UIGameController.SwitchUpWeapon", HudButtonLook());
  panel.Active(false);  // shown while a hero is bound
}

}  // namespace content::scenes
