#pragma once
// Delivers the SDK's replies on the main thread: in BeginFrame it advances the current bridge's
// clock, then sends each posted reply as a named message to the active scene object of that name
// (a missing object is a warning and the reply is dropped, as on the phone).

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class ActivityReplySystem : public WorldSystem {
 public:
  explicit ActivityReplySystem(World&) {}
  int order() const override { return system_order::kActivityReplies; }
  void BeginFrame(World& world) override;
};

}  // namespace eng
