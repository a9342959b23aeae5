#pragma once
// The control settings at work in a scene. InputSettings sits on the input controller's object and
// gives it the player's scheme (keyboard or on-screen) and the eagle's pitch direction;
// OnScreenControlsView sits on a set of on-screen sticks and buttons and shows it only with the
// on-screen scheme, through a canvas group of its own (the set's first group stays with whoever
// switches sets: the hero switch, the robot's camera). Both take the settings when they start and
// again whenever the player changes them (ApplyControls).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/settings/PlayerSettings.h"

namespace eng {
class World;
}

namespace game {

class InputController;

class InputSettings : public eng::Component {
 public:
  void Start() override;
  void Apply(const PlayerSettings& settings);
};

class OnScreenControlsView : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> schemeGroup;  // on this object, after the set's own group

  void Awake() override;
  void Apply(const PlayerSettings& settings);
};

// Hands `settings` to every InputSettings and OnScreenControlsView of the loaded scenes, shown or not.
void ApplyControls(eng::World& world, const PlayerSettings& settings);

}  // namespace game
