#pragma once
// Labels, captioned buttons and bars, placed like every other rectangle (Layout.h).

#include <functional>
#include <string>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::ui {

// A text that clicks pass through (they belong to whatever lies underneath).
eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::Color color = palette::kText, eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                 bool bold = false);

struct ButtonLook {
  eng::Color color = palette::kButton;
  int fontSize = 30;
  std::string subtitle;  // a smaller second line under the caption, e.g. the English name
  // Raised (the menus): a darker lip along the bottom, a bold caption, and the button's image
  // tinted by its state. Flat (the HUD): a plain caption on the colour.
  bool raised = true;
  eng::Color textColor = palette::kText;
};
// The HUD's flat buttons.
inline ButtonLook HudButtonLook() { return {palette::kHudButton, 24, "", false, palette::kHudText}; }

// A button with a caption. `onClick` is the listener bound in the scene (none when empty: the
// recipe binds it later, or the screen's controller at run time); `target` names it for tools
// ("Nimbo_MainMenu.PlayBtn").
eng::Button& CaptionButton(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                           std::function<void()> onClick, std::string target, const ButtonLook& look = {});

// A horizontal bar: a dark track with a Filled image over it, returned (fill amount 0..1).
eng::Image& FillBar(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
// A progress bar that is a slider the player cannot drag, filling `track`.
eng::Slider& DisplaySlider(eng::GameObject& track, std::string name, const Place& place, eng::Color color);

}  // namespace content::ui
