#pragma once
// Puts its object on the scene's minimap as a dot of `color` from its first frame, and takes it
// off when the object is destroyed. A scene without a minimap shows nothing and says nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Minimap.h"

namespace eng {

class MinimapItem : public Component {
 public:
  Color color{1, 1, 1, 1};

  void Start() override;
  void OnDestroy() override;

 private:
  Ref<Minimap> map_;
};

}  // namespace eng
