// The launcher's screen drawing: the crosshair that follows the aim point and the lock marks.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "game/shared/Session.h"
#include "game/weapons/WeaponLauncher.h"

namespace game::weapons {
namespace {

// A texture centred on a point given in screen pixels from the bottom (GUI rectangles count from
// the top; halves by integer division).
void DrawCentred(const eng::TextureHandle& texture, const eng::Vec2& centre, float screenHeight) {
  if (!texture) return;
  // A 64 x 32 texture centred on (400, 300) on a screen 600 high gets left 368 and top 284.
  const eng::Rect rect(centre.x - static_cast<float>(texture->width / 2),
                       screenHeight - centre.y - static_cast<float>(texture->height / 2),
                       static_cast<float>(texture->width), static_cast<float>(texture->height));
  // Without pixels held in rgba, the texture is drawn by its name instead of by its handle.
  if (texture->rgba.empty()) {
    eng::Gui::DrawTexture(rect, texture->name);
  } else {
    eng::Gui::DrawTexture(rect, texture);
  }
}

}  // namespace

void WeaponLauncher::OnGUI() {
  if (Session().LevelHalted() || !OnActive) return;
  const float screenHeight = static_cast<float>(world().app().screenHeight);
  if (ShowCrosshair && CurrentCamera) {
    const eng::Vec3 s = CurrentCamera->WorldToScreenPoint(AimPoint);
    crosshairPos += (s - crosshairPos) / 5.0f;
    DrawCentred(CrosshairTexture, {crosshairPos.x, crosshairPos.y}, screenHeight);
    // A ring round the crosshair while it rests on an enemy: the shot will hit what it shows.
    if (AimsAtATarget()) DrawCentred(TargetLockOnTexture, {crosshairPos.x, crosshairPos.y}, screenHeight);
  }
  if (!Seeker) return;
  if (target) DrawTargetLockon(*target, true);
  const eng::Vec3 own = transform().position();
  for (const std::string& targetTag : TargetTag) {
    world().FindGameObjectsWithTag(targetTag, candidates_);
    for (eng::GameObject* candidate : candidates_) {
      const eng::Vec3 to = candidate->transform().position();
      if (eng::math::Dot(eng::math::Normalized(to - own), transform().forward()) >= AimDirection &&
          eng::math::Distance(own, to) < DistanceLock) {
        DrawTargetLockon(*candidate, false);
      }
    }
  }
}

// The object under the aim, or one it belongs to (a droid's hull, a robot's body), carries a
// target tag.
bool WeaponLauncher::AimsAtATarget() const {
  for (const eng::Transform* t = AimObject ? &AimObject->transform() : nullptr; t; t = t->parent()) {
    if (std::find(TargetTag.begin(), TargetTag.end(), t->gameObject().tag) != TargetTag.end()) return true;
  }
  return false;
}

void WeaponLauncher::DrawTargetLockon(eng::GameObject& aimtarget, bool locked) {
  if (!ShowHUD || !CurrentCamera) return;
  const eng::Vec3 at = aimtarget.transform().position();
  const eng::Transform& camera = CurrentCamera->transform();
  // Keeps marks to within 60 degrees of the camera axis, which also excludes points behind the
  // camera, whose projection would be meaningless on screen.
  if (eng::math::Dot(eng::math::Normalized(at - camera.position()), camera.forward()) <= 0.5f) return;
  const eng::Vec3 screen = CurrentCamera->WorldToScreenPoint(at);
  const float screenHeight = static_cast<float>(world().app().screenHeight);
  if (!locked) {
    DrawCentred(TargetLockOnTexture, {screen.x, screen.y}, screenHeight);
    return;
  }
  DrawCentred(TargetLockedTexture, {screen.x, screen.y}, screenHeight);
  // Measured from the launcher, not the camera, and rounded down: 129.9 shows as 129.
  const int metres = static_cast<int>(std::floor(eng::math::Distance(transform().position(), at)));
  eng::Gui::Label(eng::Rect(screen.x + 40, screenHeight - screen.y, 200, 30), std::to_string(metres) + "m.");
}

}  // namespace game::weapons
