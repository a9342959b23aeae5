#pragma once
// The hero switch of the eagle levels: one button turns the eagle into the police car and back.
// The form being left is hidden; the other appears at a place derived from it (the car at
// height 10 under the eagle, the eagle 20 above the car), with its camera and its on-screen
// controls, and the minimap follows it. Each switch is reported to the channel. Sits next to the
// level controller, whose hero wiring sets `eagle`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace game {

class Eagle_GameController : public eng::Component {
 public:
  static constexpr float kCarHeight = 10;          // world height the car is put at
  static constexpr float kEagleAboveCar = 20;      // the eagle appears this far above the car

  // ---- set in the scene ----
  eng::Ref<eng::Minimap> minMap;
  eng::Ref<eng::GameObject> playerToogle;           // the switch button
  eng::Sprite Car;                                  // the button's icon while the eagle is driven
  eng::Sprite Eagle;                                // the button's icon while the car is driven
  eng::Ref<eng::GameObject> policeCar;
  eng::Ref<eng::GameObject> eagle;                  // the hero tagged "Player"
  std::vector<eng::Ref<eng::GameObject>> cameras;   // [0] the eagle's, [1] the car's
  std::vector<eng::Ref<eng::GameObject>> UI;        // [0] the eagle's controls, [1] the car's
  eng::Ref<eng::GameObject> eaglePositions;         // not read here
  eng::Ref<eng::Slider> healthSlider;               // not read here

  // ---- state ----
  int currentLevel = 0;  // the chosen level, 0-based; not read further
  int player = 0;        // the form being driven: 0 eagle, 1 police car

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The form being driven: the eagle, or the police car while it is out (null when unset).
  eng::GameObject* formInPlay() const { return player == 1 ? policeCar.get() : eagle.get(); }

  void SwitchToEagle();
  void SwitchToPoliceCar();
  // Shows the form `player` names with its camera, controls and minimap target.
  void StartCameraAndCanvas();
  void StopVideoCheck() { StartCameraAndCanvas(); }
  void StartVideo();

 private:
  void HideControlSets();
  void SetControlSet(int index, bool visible);
  void RebindSwitch(void (Eagle_GameController::*onClick)(), const eng::Sprite& icon);
  void ReportSwitch();
  // The radar, once bound to a hero, draws around the form being driven.
  void FollowOnRadar(eng::GameObject* form);
  eng::Routine WaitAfterVideoStart();
};

}  // namespace game
