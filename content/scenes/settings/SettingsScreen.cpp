/*
 * Builds the settings dialog from a table of rows and hands back the function that opens it. The
 * panel component is added before the rows, because each row stores its value text, and a volume
 * row its bar, in that component's arrays at the slot of its setting. Button presses go the other
 * way, through a checked reference to the panel's Step. The dialog is left inactive, so nothing
 * shows until the returned function is called.
 */
#include "content/scenes/settings/SettingsScreen.h"

#include "content/ui/UiKit.h"
#include "engine/core/Transform.h"
#include "game/settings/SettingsPanel.h"

namespace content::scenes {
namespace {

using namespace ui;
using game::Setting;

constexpr eng::Vec2 kBox{860, 650};
// The ninth row, index 8, sits at -118 - 50 * 8 = -518 in the 650-high box. A tenth would come
// down to -568 and run into the close button at the bottom.
constexpr float kFirstRow = -118;  // canvas units from the top of the box
constexpr float kRowPitch = 50;
constexpr eng::Vec2 kRow{kBox.x - 80, 46};
constexpr float kValueX = 190;     // of the value's centre, from the row's centre
// The buttons centre on 190 - 150 = 40 and 190 + 150 = 340; with a width of 64 the right one ends
// at 372, inside the row's half width of 390.
constexpr float kStepX = 150;      // of the step buttons, either side of the value

enum class RowKind { Choice, Switch, Volume };

struct Row {
  Setting setting;
  const char* name;     // the row's object name
  const char* caption;
  RowKind kind;
};

// Table order is the order on screen, top to bottom. It is independent of the slots, which come
// from the Setting value.
constexpr Row kRows[] = {
    {Setting::Resolution, "Resolution", "分辨率", RowKind::Choice},
    {Setting::Fullscreen, "Fullscreen", "全屏", RowKind::Switch},
    {Setting::VSync, "VSync", "垂直同步", RowKind::Switch},
    {Setting::Quality, "Quality", "画面质量", RowKind::Choice},
    {Setting::MasterVolume, "MasterVolume", "主音量", RowKind::Volume},
    {Setting::MusicVolume, "MusicVolume", "音乐音量", RowKind::Volume},
    {Setting::EffectsVolume, "EffectsVolume", "音效音量", RowKind::Volume},
    {Setting::Controls, "Controls", "操作方式", RowKind::Choice},
    {Setting::InvertPitch, "InvertPitch", "反转俯仰", RowKind::Switch},
};

// The returned function looks the panel up at each press, so a press after the panel is gone does
// nothing.
std::function<void()> Stepper(const eng::Ref<game::SettingsPanel>& panel, Setting setting, int direction) {
  return [panel, setting, direction] {
    if (game::SettingsPanel* p = panel.get()) p->Step(setting, direction);
  };
}

ButtonLook StepLook() { return {palette::kQuiet, 28, ""}; }

// "<" and ">" (or "-" and "+") either side of the value.
void StepButtons(eng::GameObject& row, const Row& r, const eng::Ref<game::SettingsPanel>& panel) {
  const bool volume = r.kind == RowKind::Volume;
  CaptionButton(row, volume ? "Down" : "Prev", {{0.5f, 0.5f}, {kValueX - kStepX, 0}, {64, 44}}, volume ? "-" : "<",
                Stepper(panel, r.setting, -1), "SettingsPanel.Step(" + std::string(r.name) + ", -1)", StepLook());
  CaptionButton(row, volume ? "Up" : "Next", {{0.5f, 0.5f}, {kValueX + kStepX, 0}, {64, 44}}, volume ? "+" : ">",
                Stepper(panel, r.setting, +1), "SettingsPanel.Step(" + std::string(r.name) + ", +1)", StepLook());
}

void BuildRow(eng::GameObject& box, int index, const Row& r, game::SettingsPanel& panel) {
  const eng::Ref<game::SettingsPanel> ref(panel);
  ObjectBuilder row = Area(box, r.name, {{0.5f, 1}, {0, kFirstRow - kRowPitch * static_cast<float>(index)}, kRow});
  Label(row, "Caption", {{0, 0.5f}, {0, 0}, {300, kRow.y}}, r.caption, 26, palette::kText, eng::TextAnchor::MiddleLeft);
  const size_t slot = static_cast<size_t>(r.setting);
  // A switch has just two states, so one button stepping by +1 stands in for the pair, and its own
  // caption doubles as the value.
  if (r.kind == RowKind::Switch) {
    eng::Button& toggle = CaptionButton(row, "Toggle", {{0.5f, 0.5f}, {kValueX, 0}, {200, 44}}, "", Stepper(ref, r.setting, 1),
                                        "SettingsPanel.Step(" + std::string(r.name) + ")", {palette::kButton, 26, ""});
    if (eng::Transform* caption = toggle.transform().Find("Text")) panel.values[slot] = caption->gameObject().GetComponent<eng::Text>();
    return;
  }
  if (r.kind == RowKind::Volume) {
    // The bar covers 80 to 240, moved 30 left of the usual value position to make room for the
    // number centred at 270.
    panel.bars[slot] = FillBar(row, "Bar", {{0.5f, 0.5f}, {kValueX - 30, 0}, {160, 18}}, palette::kAccent);
    panel.values[slot] = Label(row, "Value", {{0.5f, 0.5f}, {kValueX + 80, 0}, {80, kRow.y}}, "", 22, palette::kSoftText);
  } else {
    panel.values[slot] = Label(row, "Value", {{0.5f, 0.5f}, {kValueX, 0}, {220, kRow.y}}, "", 26, palette::kGold,
                               eng::TextAnchor::MiddleCenter, true);
  }
  StepButtons(row, r, ref);
}

}  // namespace

// Both looks use kBox, since the row offsets are worked out for that size.
ui::DialogLook MenuSettingsLook() { return MenuDialogLook(kBox); }
ui::DialogLook HudSettingsLook() { return {kBox, palette::kHudDim, palette::kHudBox, false, true}; }

std::function<void()> BuildSettingsPanel(eng::GameObject& canvas, const ui::DialogLook& look) {
  const Dialog dialog = MakeDialog(canvas, "SettingsPanel", look);
  game::SettingsPanel& panel = dialog.layer.AddComponent<game::SettingsPanel>();
  eng::GameObject& box = dialog.box;
  Label(box, "Title", {{0.5f, 1}, {0, -30}, {600, 50}}, "设置", 40, palette::kGold, eng::TextAnchor::MiddleCenter, true);
  Label(box, "TitleEN", {{0.5f, 1}, {0, -72}, {600, 24}}, "SETTINGS", 18, palette::kSoftText);
  for (size_t i = 0; i < std::size(kRows); ++i) BuildRow(box, static_cast<int>(i), kRows[i], panel);
  const eng::Ref<game::SettingsPanel> ref(panel);
  // Every change is saved as it is made: closing only hides the panel.
  CaptionButton(box, "CloseBtn", {{0.5f, 0}, {0, 20}, {240, 60}}, "关闭", Call(ref, &game::SettingsPanel::Close),
                "SettingsPanel.Close", {palette::kQuiet, 26, "CLOSE"});
  dialog.layer.SetActive(false);  // whatever the look: the panel waits for its button
  return Call(ref, &game::SettingsPanel::Open);
}

}  // namespace content::scenes
