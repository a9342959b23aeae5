#pragma once
// The settings screen the main menu and the pause menu open: a dialog on the screen's canvas
// ("Canvas/SettingsPanel"), hidden until its button is pressed. Paths, by row:
//   Canvas/SettingsPanel/Box/Resolution/Prev, .../Next      the window size
//   Canvas/SettingsPanel/Box/Fullscreen/Toggle              full screen on / off
//   Canvas/SettingsPanel/Box/VSync/Toggle                   vertical sync
//   Canvas/SettingsPanel/Box/Quality/Prev, .../Next         the quality preset
//   Canvas/SettingsPanel/Box/MasterVolume/Down, .../Up      also MusicVolume and EffectsVolume
//   Canvas/SettingsPanel/Box/Controls/Prev, .../Next        keyboard or on-screen controls
//   Canvas/SettingsPanel/Box/InvertPitch/Toggle
//   Canvas/SettingsPanel/Box/CloseBtn
// Each row shows its value in ".../Value" (a toggle in its own caption).

#include <functional>

#include "content/ui/Dialogs.h"

namespace content::scenes {

// Builds the hidden panel over what `canvas` holds so far; returns what opens it.
std::function<void()> BuildSettingsPanel(eng::GameObject& canvas, const ui::DialogLook& look);

// The look of the panel in the menus and over the gameplay HUD.
ui::DialogLook MenuSettingsLook();
ui::DialogLook HudSettingsLook();

}  // namespace content::scenes
