#pragma once
// Where to go next, on the screen: a ring on the current objective's finish point with its
// distance while it is in view, and a mark at the screen's edge pointing towards it (with the
// distance) while it is not. Drawn in the screen GUI pass from the level controller's current
// objective and the main camera; nothing while the level is over or paused.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

class Nimbo_GameController;

class ObjectiveMarker : public eng::Component {
 public:
  eng::Ref<Nimbo_GameController> Controller;  // the level controller (found beside it when unset)
  float Lift = 4;                              // metres above the finish point the ring sits
  float EdgeMargin = 48;                       // pixels kept from the screen's edge

  ObjectiveMarker();
  void Start() override;
  void OnDestroy() override;
  void OnGUI() override;

  // What the last pass showed: whether the finish point was in view, where (pixels, from the
  // bottom left), and its distance from the camera's subject in metres; -1 when nothing shows.
  bool onScreen() const { return onScreen_; }
  const eng::Vec2& screenPoint() const { return screen_; }
  float distance() const { return distance_; }

 private:
  const eng::GameObject* CurrentFinishPoint() const;
  bool onScreen_ = false;
  eng::Vec2 screen_{0.0f};
  float distance_ = -1;
};

}  // namespace game
