#pragma once
// How a droid brain uses its body's gun: ask whether the hero is in range, aim, fire.

namespace eng {
class Transform;
}

namespace game {

class IWeapon {
 public:
  virtual ~IWeapon() = default;
  virtual float fov() const = 0;       // degrees
  virtual float rangeMin() const = 0;  // scene units
  virtual float rangeMax() const = 0;
  virtual bool CanFire() const = 0;
  virtual bool IsInRange(eng::Transform& target) = 0;
  virtual void Fire() = 0;
  virtual void Seek(eng::Transform& target) = 0;
};

}  // namespace game
