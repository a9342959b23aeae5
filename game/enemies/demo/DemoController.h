#pragma once
// The demonstration's help panel toggle: the help button shows or hides the keyboard help, or the
// touch help when the input controller runs the mobile scheme, and its caption says what the
// next press does ("CLOSE" / "SHOW").

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/hero/InputController.h"

namespace game {

class DemoController : public eng::Component {
 public:
  eng::Ref<eng::GameObject> keyboardInfo;
  eng::Ref<eng::GameObject> mobileInfo;
  eng::Ref<eng::Text> ButtonText;
  eng::Ref<game::InputController> InputController;

  void Start() override;
  void ViewInfo();
  void SetVisible(bool visible);

  bool activate() const { return _activate; }

 private:
  bool _activate = false;
};

}  // namespace game
