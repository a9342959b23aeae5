#pragma once
// The building blocks of the menu screens: a canvas at the reference resolution (1280 x 720
// canvas units), the night-sky backdrop with the city skyline, labels, captioned buttons, bars and
// the loading panel. Everything is placed by anchor point and size, in canvas units.

#include <functional>
#include <string>

#include "content/builder/ObjectBuilder.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::menus {

struct Place {
  eng::Vec2 anchor{0.5f, 0.5f};  // fraction of the parent; also the element's pivot
  eng::Vec2 position{0, 0};      // canvas units from the anchor
  eng::Vec2 size{100, 100};      // canvas units
};

namespace palette {
inline constexpr eng::Color kNight{0.05f, 0.08f, 0.17f, 1};
inline constexpr eng::Color kDusk{0.16f, 0.22f, 0.42f, 1};
inline constexpr eng::Color kHorizon{0.93f, 0.52f, 0.27f, 1};
inline constexpr eng::Color kSkyline{0.03f, 0.05f, 0.1f, 1};
inline constexpr eng::Color kWindow{1.0f, 0.82f, 0.42f, 1};
inline constexpr eng::Color kPanel{0.04f, 0.07f, 0.16f, 0.92f};
inline constexpr eng::Color kAccent{0.98f, 0.58f, 0.12f, 1};   // the main action of a screen
inline constexpr eng::Color kButton{0.15f, 0.42f, 0.8f, 1};
inline constexpr eng::Color kQuiet{0.22f, 0.27f, 0.38f, 1};    // secondary actions
inline constexpr eng::Color kWarning{0.8f, 0.22f, 0.2f, 1};
inline constexpr eng::Color kText{0.96f, 0.97f, 1.0f, 1};
inline constexpr eng::Color kSoftText{0.72f, 0.78f, 0.9f, 1};
inline constexpr eng::Color kGold{1.0f, 0.84f, 0.3f, 1};
}  // namespace palette

// The screen's canvas: scales with the window, halfway between following width and height.
ObjectBuilder MenuCanvas(eng::Scene& scene);
// A sky from night to a glowing horizon, with a skyline of lit towers along the bottom.
void Backdrop(eng::GameObject& canvas);

// An empty rectangle.
ObjectBuilder Area(eng::GameObject& parent, std::string name, const Place& place);
// A rectangle that fills its parent.
ObjectBuilder FullScreen(eng::GameObject& parent, std::string name);
// A flat-coloured rectangle.
ObjectBuilder Panel(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
// A flat-coloured rectangle that is only decoration: clicks pass through it.
ObjectBuilder Decor(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::Color color = palette::kText, eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                 bool bold = false);

struct ButtonLook {
  eng::Color color = palette::kButton;
  int fontSize = 30;
  std::string subtitle;  // a smaller second line under the caption, e.g. the English name
};
// A button with a caption. `onClick` is the listener bound in the scene (none when empty: the
// screen's controller binds it at run time); `target` names it for tools ("Nimbo_MainMenu.PlayBtn").
eng::Button& MenuButton(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                        std::function<void()> onClick, std::string target, const ButtonLook& look = {});

// A horizontal bar: a dark track with a Filled image over it, returned (fill amount 0..1).
eng::Image& FillBar(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);

// The full-screen panel shown while the next scene loads: title, a tip, and a track at the
// bottom into which the caller puts its progress bar. Returns the track.
eng::GameObject& LoadingPanel(eng::GameObject& canvas, std::string tip);

}  // namespace content::menus
