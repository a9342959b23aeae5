#pragma once
// Dialogs: a dimmed layer over the whole screen with a box in the middle. The layer takes every
// click that misses the box, so nothing underneath can be pressed while the dialog is up; a dialog
// lies over what was built before it, so build it after the screen it covers.

#include <functional>
#include <string>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Button.h"

namespace content::ui {

struct DialogLook {
  eng::Vec2 size{560, 420};          // of the box, canvas units
  eng::Color dim = palette::kHudDim;
  eng::Color box = palette::kHudBox;
  bool stripe = false;               // an accent stripe along the top of the box
  bool hidden = true;                // built hidden, for the game to show
};
// The menus' dialogs: a black veil, a stripe on the box; the screen's controller hides them.
inline DialogLook MenuDialogLook(eng::Vec2 size) { return {size, palette::kMenuDim, palette::kMenuBox, true, false}; }

struct Dialog {
  eng::GameObject& layer;  // what the game shows and hides
  eng::GameObject& box;    // what the content goes into
};
Dialog MakeDialog(eng::GameObject& canvas, std::string name, const DialogLook& look = {});

// The HUD dialogs' title along the top of the box.
void DialogTitle(const Dialog& dialog, std::string title, eng::Color color = palette::kHudText);
// The HUD dialogs' buttons, stacked from the top of the box by `row` (0 first).
eng::Button& DialogButton(const Dialog& dialog, int row, std::string name, std::string caption,
                          std::function<void()> onClick, std::string target);

// The menus' full-screen panel shown while the next scene loads: title, a tip, and a track at the
// bottom into which the caller puts its progress bar. Returns the track.
eng::GameObject& LoadingPanel(eng::GameObject& canvas, std::string tip);

}  // namespace content::ui
