#pragma once
// The ad-icon switch: its object is shown only where the channel settings allow an ad icon.

#include "engine/core/Component.h"

namespace game {

class AdShowIcon : public eng::Component {
 public:
  // Shown exactly when the receiver's last showAdIcon was true (false before any settings).
  void Start() override;
  void ChengeShow(bool show);
};

}  // namespace game
