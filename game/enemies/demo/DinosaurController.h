#pragma once
// The dinosaur of the demonstration: once its animator's "isMotion" is on it walks (root motion of
// its walk clip), frightens its prey into running when it comes within frightenDistance, bites when
// the prey is within catchDistance of its mouth (trigger "bite"; the prey is caught in the mouth),
// and blows the prey up when its bite clip calls "BlowUpPrey"; then it stands.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/demo/DummyController.h"
#include "game/shared/TransformRef.h"

namespace game {

class DinosaurController : public eng::Component {
 public:
  DinosaurController();

  eng::Ref<DummyController> prey;
  TransformRef mouth;            // where the prey is held; none: the dinosaur itself
  float frightenDistance = 8;    // scene units between mouth and prey
  float catchDistance = 1.5f;    // scene units between mouth and prey

  void Update() override;
  void BlowUpPrey();

  bool hasCaught() const { return caught_; }
  bool hasBlownUpItsPrey() const { return blownUp_; }

 private:
  eng::Transform& Mouth() const { return mouth ? *mouth : transform(); }

  bool caught_ = false;
  bool blownUp_ = false;
};

}  // namespace game
