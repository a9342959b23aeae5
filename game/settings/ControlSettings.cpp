/*
 * Passes the control scheme and pitch choice on to the scene's input and to its on-screen
 * controls. Each component applies the current settings itself when it comes up, and ApplyControls
 * runs the same two Apply methods for a later change, so both paths end in the same state.
 */
#include "game/settings/ControlSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/hero/HelicopterInputModel.h"
#include "game/hero/InputController.h"
#include "game/settings/Settings.h"

namespace game {

void InputSettings::Start() { Apply(Settings::Current()); }

void InputSettings::Apply(const PlayerSettings& settings) {
  InputController* controller = gameObject().GetComponent<InputController>();
  if (!controller) return;
  controller->ChangeControllers(settings.controls == ControlScheme::OnScreen);
  // The model is fetched after this call, so the pitch flag goes to the one in place then; a model
  // that fails the cast is left alone.
  if (auto* helicopter = dynamic_cast<HelicopterInputModel*>(controller->InputModel.get())) {
    helicopter->invertPitch = settings.invertPitch;
  }
}

void OnScreenControlsView::Awake() { Apply(Settings::Current()); }

void OnScreenControlsView::Apply(const PlayerSettings& settings) {
  eng::CanvasGroup* group = schemeGroup.get();
  if (!group) return;
  const bool shown = settings.controls == ControlScheme::OnScreen;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

void ApplyControls(eng::World& world, const PlayerSettings& settings) {
  for (InputSettings* input : world.FindObjectsOfType<InputSettings>(true)) input->Apply(settings);
  for (OnScreenControlsView* view : world.FindObjectsOfType<OnScreenControlsView>(true)) view->Apply(settings);
}

}  // namespace game
