#pragma once
// The colours every screen is painted with: the menus' night sky and buttons, the gameplay HUD's
// dim layers and panels.

#include "engine/render/Color.h"

namespace content::ui::palette {

// ---- menus ----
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
inline constexpr eng::Color kMenuDim{0, 0, 0, 0.6f};           // behind a menu dialog
inline constexpr eng::Color kMenuBox{0.09f, 0.13f, 0.26f, 0.98f};
inline constexpr eng::Color kLoading{0.02f, 0.03f, 0.08f, 0.96f};

// ---- the gameplay HUD ----
inline constexpr eng::Color kHudDim{0.02f, 0.04f, 0.08f, 0.78f};  // behind a HUD dialog
inline constexpr eng::Color kHudBar{0.05f, 0.08f, 0.14f, 0.7f};   // behind the timer and the instruction
inline constexpr eng::Color kHudBox{0.08f, 0.12f, 0.2f, 0.96f};
inline constexpr eng::Color kHudButton{0.16f, 0.42f, 0.78f, 0.95f};
inline constexpr eng::Color kHudText{1, 1, 1, 1};
inline constexpr eng::Color kHudLoading{0.01f, 0.02f, 0.04f, 1};

}  // namespace content::ui::palette
