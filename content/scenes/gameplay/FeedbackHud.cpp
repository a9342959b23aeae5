#include "content/scenes/gameplay/FeedbackHud.h"

#include "content/catalog/Feedback.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/CombatFeedback.h"

namespace content::scenes {
namespace {

using namespace ui;

const eng::Color kHitColour(1, 1, 1, 0.95f);
const eng::Color kKillColour(1, 0.25f, 0.2f, 1);
const eng::Color kIndicatorColour(1, 0.15f, 0.1f, 0.9f);
const eng::Color kWarningColour(1, 0.1f, 0.05f, 0.55f);

// Four short bars along the two diagonals (an "X" with an open centre, `gap` from it to each
// bar's middle), hidden until a hit.
eng::CanvasGroup& Mark(eng::GameObject& parent, const char* name, float gap, float length, float width, eng::Color color) {
  ObjectBuilder mark = Area(parent, name, {{0.5f, 0.5f}, {0, 0}, {100, 100}});
  for (const eng::Vec2 corner : {eng::Vec2(1, 1), eng::Vec2(-1, 1), eng::Vec2(1, -1), eng::Vec2(-1, -1)}) {
    const float turn = corner.x * corner.y > 0 ? 45.0f : -45.0f;  // each bar points away from the centre
    // The factor 0.7071 splits `gap` over both axes. With a gap of 20 the bar's middle is at about
    // (14.1, 14.1), 20 from the centre, and a length of 14 makes it reach from 13 to 27.
    Decor(mark, "Bar", {{0.5f, 0.5f}, corner * (gap * 0.7071f), {length, width}}, color).Euler({0, 0, turn});
  }
  eng::CanvasGroup& group = mark.Add<eng::CanvasGroup>();
  group.blocksRaycasts = false;
  mark.Active(false);
  return group;
}

// Red bars along the screen's edges and a line of text under the timer, hidden until needed.
eng::CanvasGroup& LowHealthCue(eng::GameObject& canvas) {
  ObjectBuilder cue = FullScreen(canvas, "LowHealthCue");
  Decor(cue, "Top", {{0.5f, 1}, {0, 0}, {1280, 14}}, kWarningColour);
  Decor(cue, "Bottom", {{0.5f, 0}, {0, 0}, {1280, 14}}, kWarningColour);
  Decor(cue, "Left", {{0, 0.5f}, {0, 0}, {14, 720}}, kWarningColour);
  Decor(cue, "Right", {{1, 0.5f}, {0, 0}, {14, 720}}, kWarningColour);
  Label(cue, "Text", {{0.5f, 1}, {0, -88}, {300, 40}}, "生命值低！", 30, eng::Color(1, 0.3f, 0.25f, 1),
        eng::TextAnchor::MiddleCenter, true);
  eng::CanvasGroup& group = cue.Add<eng::CanvasGroup>();
  group.blocksRaycasts = false;
  cue.Active(false);
  return group;
}

}  // namespace

void BuildFeedbackHud(eng::GameObject& canvas) {
  // CombatFeedback gets an object of its own that stays active, so it can run while the elements
  // it shows are inactive.
  ObjectBuilder holder = Area(canvas, "Feedback", {{0, 0}, {0, 0}, {1, 1}});
  game::CombatFeedback& feedback = holder.Add<game::CombatFeedback>();
  feedback.tuning = catalog::Feedback();

  ObjectBuilder flash = FullScreen(canvas, "DamageFlash");
  flash.With<eng::Image>([](eng::Image& white) {
    // Fully transparent at first. It covers the whole screen, so as a raycast target it would
    // swallow the clicks meant for the controls below.
    white.color = eng::Color(1, 1, 1, 0);
    white.raycastTarget = false;
  });
  flash.Active(false);
  feedback.Flash = flash.object().GetComponent<eng::Image>();

  feedback.HitMark = Mark(canvas, "HitMark", 20, 14, 3, kHitColour);
  feedback.KillMark = Mark(canvas, "KillMark", 26, 20, 5, kKillColour);
  ObjectBuilder ring = Area(canvas, "DamageIndicators", {{0.5f, 0.5f}, {0, 0}, {1, 1}});
  // The count comes from CombatFeedback's own container, so each of its slots gets a bar.
  for (size_t i = 0; i < feedback.Indicators.size(); ++i) {
    ObjectBuilder mark = Decor(ring, "Indicator" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {56, 12}}, kIndicatorColour);
    mark.object().GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    feedback.Indicators[i] = mark.object().GetComponent<eng::Image>();
    mark.Active(false);
  }
  feedback.LowHealthCue = LowHealthCue(canvas);

  feedback.LowHealthBeep = eng::Audio::Of(holder.object().world()).clips().Get("LowHealthBeep");
  eng::AudioSource& speaker = holder.Add<eng::AudioSource>();
  // Keeps the speaker silent when the scene starts.
  speaker.playOnAwake = false;
  feedback.Speaker = speaker;
}

}  // namespace content::scenes
