#pragma once
// Base of the UI panels that open and close with an animation: the panel body fades, slides or
// zooms in and out, and a dimming backdrop fades in behind it. The motion runs on the world's
// Tweener (engine/tween); the start and end values, durations and eases are fixed here.
//
// A derived panel calls Init(body, backdrop) before its first Show. Closing always ends with the
// body inactive and its opacity or scale restored, so the next opening starts from a known state.
// Nothing stops a running transition when another starts: a close still running when Show is
// called still deactivates the body when it finishes.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/signin/Jtran.h"

namespace eng {
class Tween;
class Tweener;
}

namespace game {

class UIManagerPello : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;     // the panel body's opacity
  eng::Ref<eng::RectTransform> rectTranform;  // the panel body's place and scale
  eng::Ref<eng::Image> _MaskBg;               // the dimming backdrop; none: the body animates alone

  // Takes the body's canvas group and rect transform and keeps the backdrop.
  void Init(eng::GameObject& panelBody, eng::Image* maskBg);

  void Show(Jtran type);
  void Hide(Jtran type);

  void PanelFadeIn();
  void PanelFadeOut();
  void PanelMoveIn();
  void PanelMoveOut();
  void PanelZoomIn();
  void PanelZoomOut();
  // Fades the backdrop to half-transparent black (true) or out, then hides it (false).
  void MaskBgTweenr(bool show);

  // The slide starts and ends this many canvas units below the body's place.
  static constexpr float kSlideDistance = 1000;

 private:
  eng::Tweener& tweens() const;
  // The body, the object that carries canvasGroup; null when there is none.
  eng::GameObject* body() const;
  // Tweens of the body's opacity and anchored position.
  eng::Tween& FadeBody(float endAlpha, float seconds);
  eng::Tween& SlideBody(eng::Vec2 end, float seconds);
};

}  // namespace game
