#pragma once
// A dummy figure of the demonstration: idles or walks (animator float "Forward" up to 0.5) once the
// demonstration has started, runs (up to 1) when the dinosaur frightens it, is caught in the
// dinosaur's jaws and blown up there.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/shared/TransformRef.h"

namespace game {

class SceneControllerScript;

enum class DummyState { Idle = 0, Walk = 1, Run = 2 };

const char* DummyStateName(DummyState state);

class DummyController : public eng::Component {
 public:
  DummyController();

  eng::Ref<eng::Light> m_Light;  // its lamp, destroyed with it
  bool canWalk = false;
  TransformRef explosion;        // an inactive explosion effect, set off by BlowUp

  void Start() override;
  void Update() override;

  void Run();
  void IsCaught(eng::Transform* newParent);
  void BlowUp();

  DummyState state() const { return state_; }
  bool caught() const { return m_Parent.get() != nullptr; }

  // Where a caught dummy and its explosion sit in the catcher's jaws.
  static inline const eng::Vec3 kHeldPosition{0.0075f, 0.011f, -0.0028f};
  static inline const eng::Vec3 kHeldEuler{270.0f, 90.0f, 0.0f};

 private:
  eng::Ref<SceneControllerScript> m_SceneController;
  int ForwardFloat = 0;
  TransformRef m_Parent;
  DummyState state_ = DummyState::Idle;
  bool warnedController_ = false;
};

}  // namespace game
