/*
 * Runs the opening and closing transitions of a panel body and its backdrop. Show and Hide choose
 * the body's motion by type and start the backdrop's fade beside it, as a separate tween. Opening
 * activates the body and sets its start values before the tween; closing starts from the fully
 * open values and deactivates the body from the completion callback. The functions share the
 * references kept by Init, and body() serves as their guard: without a canvas group the body does
 * not move.
 */
#include "game/signin/UIManagerPello.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSlideInSeconds = 0.8f;
constexpr float kSlideInFadeSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kZoomOutSeconds = 0.15f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kMaskAlpha = 0.5f;

// What every closing transition ends with: the opacity restored, the body hidden. Holds the group
// weakly: the panel may be gone by the time a transition completes.
std::function<void()> Deactivate(const eng::Ref<eng::CanvasGroup>& body) {
  return [body] {
    if (eng::CanvasGroup* group = body.get()) {
      // Needed because PanelZoomIn never writes the opacity: after a fade to 0, a panel reopened
      // by zoom would stay invisible.
      group->alpha = 1;
      group->gameObject().SetActive(false);
    }
  };
}

}  // namespace

void UIManagerPello::Init(eng::GameObject& panelBody, eng::Image* maskBg) {
  eng::Log::Info("执行？？？");
  // The canvas group is the part that matters: without it no body transition runs, while a missing
  // rect transform only costs the slide.
  canvasGroup = panelBody.GetComponent<eng::CanvasGroup>();
  rectTranform = panelBody.GetComponent<eng::RectTransform>();
  _MaskBg = maskBg;
}

void UIManagerPello::Show(Jtran type) {
  switch (type) {
    case Jtran::Fade: PanelFadeIn(); break;
    case Jtran::Zoom: PanelZoomIn(); break;
    case Jtran::Move: PanelMoveIn(); break;
  }
  // Runs whether or not the body could be animated, so the backdrop can appear even without a
  // canvas group.
  MaskBgTweenr(true);
}

void UIManagerPello::Hide(Jtran type) {
  switch (type) {
    case Jtran::Fade: PanelFadeOut(); break;
    case Jtran::Zoom: PanelZoomOut(); break;
    case Jtran::Move: PanelMoveOut(); break;
  }
  MaskBgTweenr(false);
}

// ---- opening ----

void UIManagerPello::PanelFadeIn() {
  // The one transition without the guard: with no canvas group there is nothing to show, and
  // saying so beats a silent no-op.
  eng::GameObject* panel = body();
  if (!panel) {
    eng::Log::Warning("UIManagerPello.PanelFadeIn: the panel has no canvas group; call Init with the panel body first");
    return;
  }
  panel->SetActive(true);
  canvasGroup->alpha = 0;
  FadeBody(1, kFadeSeconds);
}

void UIManagerPello::PanelMoveIn() {
  eng::GameObject* panel = body();
  if (!panel) return;
  panel->SetActive(true);
  canvasGroup->alpha = 0;
  // A UI element's place is its anchored position (the transform's own position is not part of
  // UI layout), so "1000 units below" is set there.
  if (eng::RectTransform* rect = rectTranform.get()) rect->anchoredPosition = {0, -kSlideDistance};
  SlideBody({0, 0}, kSlideInSeconds).SetEase(eng::Ease::OutElastic);
  // The fade ends well before the slide: the body is fully opaque after 0.3 s and settles
  // elastically until 0.8 s.
  FadeBody(1, kSlideInFadeSeconds);
}

void UIManagerPello::PanelZoomIn() {
  eng::GameObject* panel = body();
  if (!panel) return;
  panel->SetActive(true);
  eng::Transform& t = panel->transform();
  t.SetLocalScale(eng::Vec3(0.0f));
  eng::Tweener& tw = tweens();
  // Overshoots and settles: 0 to 1.1 in 0.2 s, back to 0.95 in 0.1 s, then to 1 in 0.05 s, 0.35 s
  // in all.
  tw.CreateSequence().Append(tw.Scale(t, 1.1f, 0.2f)).Append(tw.Scale(t, 0.95f, 0.1f)).Append(tw.Scale(t, 1.0f, 0.05f));
}

// ---- closing ----

void UIManagerPello::PanelFadeOut() {
  if (!body()) return;
  canvasGroup->alpha = 1;
  FadeBody(0, kFadeSeconds).OnComplete(Deactivate(canvasGroup));
}

void UIManagerPello::PanelMoveOut() {
  if (!body()) return;
  canvasGroup->alpha = 1;
  if (eng::RectTransform* rect = rectTranform.get()) rect->anchoredPosition = {0, 0};
  SlideBody({0, -kSlideDistance}, kSlideOutSeconds).SetEase(eng::Ease::InOutQuint);
  // Slide and fade both last 0.3 s, so hiding the body when the fade completes does not cut the
  // slide short.
  FadeBody(0, kSlideOutSeconds).OnComplete(Deactivate(canvasGroup));
}

void UIManagerPello::PanelZoomOut() {
  eng::GameObject* panel = body();
  if (!panel) return;
  eng::Transform& t = panel->transform();
  t.SetLocalScale(eng::Vec3(1.0f));
  // The scale goes back to 1 in the same callback that hides the body, because PanelFadeIn and
  // PanelMoveIn do not set it and would otherwise open a panel of size zero. The group is looked
  // up again on completion, as it may be gone by then.
  tweens().Scale(t, 0.0f, kZoomOutSeconds).OnComplete([group = canvasGroup, done = Deactivate(canvasGroup)] {
    if (eng::CanvasGroup* g = group.get()) g->transform().SetLocalScale(eng::Vec3(1.0f));
    done();
  });
}

// ---- backdrop ----

void UIManagerPello::MaskBgTweenr(bool show) {
  eng::Image* mask = _MaskBg.get();
  if (!mask) return;
  auto get = [mask] { return mask->color; };
  auto set = [mask](eng::Color c) { mask->color = c; };
  if (show) {
    mask->gameObject().SetActive(true);
    // Both directions overwrite the current colour first, so the fade runs over the full range
    // between 0 and 0.5. A close that interrupts an opening therefore jumps to 0.5 before it
    // fades.
    mask->color = eng::Color(0, 0, 0, 0);
    tweens().Fade(get, set, kMaskAlpha, kMaskSeconds, mask);
    return;
  }
  mask->color = eng::Color(0, 0, 0, kMaskAlpha);
  const eng::Ref<eng::Image> ref(mask);
  tweens().Fade(get, set, 0, kMaskSeconds, mask).OnComplete([ref] {
    if (eng::Image* m = ref.get()) m->gameObject().SetActive(false);
  });
}

// ---- helpers ----

eng::Tweener& UIManagerPello::tweens() const { return world().system<eng::Tweener>(); }

// Found through canvasGroup rather than stored, so it turns null together with that reference.
eng::GameObject* UIManagerPello::body() const {
  eng::CanvasGroup* group = canvasGroup.get();
  return group ? &group->gameObject() : nullptr;
}

// Call only after body() has returned an object: the group is used here without a null test. The
// tween is returned so that the caller can add a completion callback.
eng::Tween& UIManagerPello::FadeBody(float endAlpha, float seconds) {
  eng::CanvasGroup* group = canvasGroup.get();
  return tweens().To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, seconds,
                     group);
}

// Always returns a tween, so callers can chain an ease without testing for a rect transform.
eng::Tween& UIManagerPello::SlideBody(eng::Vec2 end, float seconds) {
  eng::RectTransform* rect = rectTranform.get();
  if (!rect) {
    // Without a rect transform there is nothing to slide; an empty tween keeps the timing.
    return tweens().To([] { return 0.0f; }, [](float) {}, 0.0f, seconds);
  }
  return tweens().AnchorPos([rect] { return rect->anchoredPosition; }, [rect](eng::Vec2 p) { rect->anchoredPosition = p; },
                            end, seconds, rect);
}

}  // namespace game
