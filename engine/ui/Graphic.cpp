/*
 * Answers where and how an element is drawn from its object and the parents above it, worked out
 * afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

const Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // The nearest canvas only leads to the outermost one, so elements under a nested canvas report
    // the root.
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) return &c->rootCanvas();
  }
  return nullptr;
}

Rect Graphic::screenRect() const { return RectTransform::FrameOf(gameObject()).rect; }

Color Graphic::drawColor() const { return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(gameObject())); }

bool Graphic::isVisible() const { return isActiveAndEnabled() && drawColor().a > 0; }

}  // namespace eng
