#pragma once
// A component that tells others when it is enabled, disabled and destroyed: receivers add
// themselves to one of the three lists (a radar forgets a target, the vehicle game controller lets
// go of its player). Derived classes extend the Object operations and raise the lists from there.

#include "engine/core/Component.h"
#include "game/shared/CallbackList.h"

namespace game {

class AdventureBehaviour : public eng::Component {
 public:
  CallbackList<AdventureBehaviour&> OnEnableAction;
  CallbackList<AdventureBehaviour&> OnDisableAction;
  CallbackList<AdventureBehaviour&> OnDestroyAction;

  void OnEnable() override { OnEnableObject(); }
  void OnDisable() override { OnDisableObject(); }
  void OnDestroy() override { OnDestroyObject(); }

  virtual void OnEnableObject() { OnEnableAction.Invoke(*this); }
  virtual void OnDisableObject() { OnDisableAction.Invoke(*this); }
  virtual void OnDestroyObject() { OnDestroyAction.Invoke(*this); }
};

}  // namespace game
