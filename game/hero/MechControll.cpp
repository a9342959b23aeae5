#include "game/hero/MechControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/weapons/Spawning.h"

namespace game {

void MechControll::Start() {
  _animator = gameObject().GetComponent<eng::Animator>();
  _charCtrl = gameObject().GetComponent<eng::CharacterController>();
}

// The gun is held by the left mouse button, the on-screen 开炮 button, or the player's fire
// controls ("Fire1", "Fire2": left Ctrl, Left Alt, the mouse buttons, a controller's A and B).
bool MechControll::FireHeld(const eng::Input& input) {
  if (input.GetMouseButton(0)) return true;
  for (const char* button : {kFireButton, "Fire1", "Fire2"}) {
    if (input.HasAxis(button) && input.GetButton(button)) return true;
  }
  return false;
}

void MechControll::Update() {
  const eng::Input& input = eng::Input::Of(world());
  const float dt = time().deltaTime;
  if (canControll) {
    if (FireHeld(input)) {
      // "firing" comes with a shot and stays set between shots while the button is held: a
      // button held while the gun waits (before the first second, or within the half-second
      // after a shot) shows no firing.
      if (shootTime <= time().time) {
        shootTime = time().time + kShotInterval;
        Fire();
        firing = true;
      }
    } else {
      firing = false;
    }
    _speed = input.GetAxis("Vertical");
    _strafe = input.GetAxis("Horizontal");
    // The stick gives the direction only: the mech always walks at its one speed.
    if (_speed > 0 && _charCtrl) _charCtrl->Move(transform().forward() * _walkSpeed * dt);
    if (_speed < 0 && _charCtrl) _charCtrl->Move(transform().forward() * -_walkSpeed * dt);
    if (_strafe != 0) transform().Rotate(eng::math::kUp, _strafe * rotationSpeed * dt);
  } else {
    _speed = 0;
    _strafe = 0;
  }
  if (_charCtrl) _charCtrl->Move(moveDirection * speed * dt);
  moveDirection.y -= gravity * dt;
}

void MechControll::FixedUpdate() {
  if (!_animator) return;
  _animator->SetFloat("Speed", _speed);
  _animator->SetFloat("Strafe", _strafe);
  _animator->SetBool("controll", activated);
  _animator->SetBool("Shoot", firing);
}

void MechControll::Fire() {
  const eng::Vec3 muzzle = gun ? gun->transform().position() : transform().position();
  weapons::Spawn(bulletPrefab, muzzle, transform().rotation());
}

}  // namespace game
