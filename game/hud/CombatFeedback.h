#pragma once
// What the HUD tells the player of a fight, whichever hero is played: a brief mark at the crosshair
// when a shot of the hero's hurts an enemy (a larger, red one for a kill), indicators on a ring
// round the screen's centre, turned along it, pointing at what hurt the hero (relative to the camera's heading, fading out), a shake of
// the view and a white flash for explosions near the hero, and a repeating warning beep with a
// HUD cue while the hero's hit points are low. Driven by the combat events (game/shared/
// CombatEvents.h); every frame it only fades what is shown. The shake goes on top of whatever rig
// places the main camera (eng::Camera::shakeOffset), never into its transform.
//
// The latest one created is in the snapshot under "feedback".

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/DamageIndicators.h"
#include "game/hud/FeedbackTuning.h"
#include "game/hud/ScreenShake.h"
#include "game/shared/CombatEvents.h"

namespace game {

class CombatFeedback : public eng::Component {
 public:
  FeedbackTuning tuning;
  eng::Ref<eng::CanvasGroup> HitMark;   // shown (and faded) while a hit's mark lasts
  eng::Ref<eng::CanvasGroup> KillMark;  // the same for a kill
  // One mark per indicator slot, placed on a ring round the screen's centre (anchored there).
  std::array<eng::Ref<eng::Image>, DamageIndicators::kSlots> Indicators;
  eng::Ref<eng::Image> Flash;                 // a white overlay of the whole screen
  eng::Ref<eng::CanvasGroup> LowHealthCue;    // shown, pulsing, while the warning runs
  eng::AudioClipRef LowHealthBeep;            // the warning's beep
  eng::Ref<eng::AudioSource> Speaker;         // plays the beep

  CombatFeedback();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // ---- the events it answers (public for tests) ----
  void OnEnemyHit(const combat::EnemyHit& hit);
  void OnHeroHurt(const combat::HeroHurt& hurt);
  void OnBlast(const combat::Blast& blast);

  // ---- what it shows ----
  float hitMarkTime() const { return hitTime_; }
  float killMarkTime() const { return killTime_; }
  int hits() const { return hits_; }
  int kills() const { return kills_; }
  const DamageIndicators& indicators() const { return indicators_; }
  const ScreenShake& shake() const { return shake_; }
  int blastsFelt() const { return blastsFelt_; }  // blasts near enough to shake, since the scene started
  int flashes() const { return flashes_; }        // of those, blasts near enough to flash
  bool lowHealthWarning() const { return warning_; }
  int beeps() const { return beeps_; }
  float healthFraction() const { return healthFraction_; }

 private:
  struct Viewpoint {
    eng::Vec3 hero{0.0f};
    eng::Vec3 heading{0.0f, 0.0f, 1.0f};
    bool found = false;
  };
  // The hero's position and the camera's heading (the hero's own when there is no camera).
  Viewpoint View();
  // The active object tagged "Player", kept between calls (a scene-wide search only when it changes).
  eng::GameObject* Hero();
  void PlaceAtCrosshair(eng::CanvasGroup* mark);
  void UpdateWarning(float dt);
  void ShowMarks();
  void ShowIndicators();
  void ApplyShake();
  void ReleaseCamera();

  DamageIndicators indicators_;
  ScreenShake shake_;
  float hitTime_ = 0, killTime_ = 0;  // seconds left of each mark
  int hits_ = 0, kills_ = 0;          // since the scene started
  int blastsFelt_ = 0, flashes_ = 0;
  float healthFraction_ = 1;          // the hero's, from the last hurt
  bool warning_ = false;
  float nextBeep_ = 0;                // seconds of game time to the next beep while warning
  int beeps_ = 0;
  float pulse_ = 0;                   // the cue's clock
  eng::Ref<eng::Camera> shaken_;      // the camera the shake was put on
  eng::Ref<eng::GameObject> hero_;
  CallbackId hitId_ = 0, hurtId_ = 0, blastId_ = 0;
};

}  // namespace game
