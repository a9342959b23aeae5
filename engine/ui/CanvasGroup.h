#pragma once
// Fades and locks a whole branch of the UI at once: a panel being shown or hidden sets alpha,
// interactable and blocksRaycasts on its group instead of on every element.
//
// Effective values combine every enabled group from the element up to the canvas: alphas
// multiply, interactable and blocksRaycasts must hold for all of them. A group with
// ignoreParentGroups stops the walk there.

#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // 0 transparent .. 1 opaque
  bool interactable = true;    // false: buttons, sliders and toggles below do not respond
  bool blocksRaycasts = true;  // false: clicks pass through to what lies underneath
  bool ignoreParentGroups = false;

  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace eng
