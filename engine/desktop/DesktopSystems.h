#pragma once
// The windowed runtime's places in the frame (engine/core/SystemOrder.h):
//   DeviceInputSystem  BeginFrame, right after the automation script: window events, input
//                      devices, screen size.
//   PresentSystem      AfterLateUpdate, last: draws the scene; AfterGui, last: UI, overlay, present.
// The world owns the systems; they reach the runtime through a link the runtime cuts when it
// goes away first.

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace eng::desktop {

class SdlDesktopRuntime;

class RuntimeLinkedSystem : public WorldSystem {
 public:
  void Link(SdlDesktopRuntime* runtime) { runtime_ = runtime; }

 protected:
  SdlDesktopRuntime* runtime_ = nullptr;
};

class DeviceInputSystem final : public RuntimeLinkedSystem {
 public:
  explicit DeviceInputSystem(World&) {}
  int order() const override { return system_order::kDeviceInput; }
  void BeginFrame(World& world) override;
};

class PresentSystem final : public RuntimeLinkedSystem {
 public:
  explicit PresentSystem(World&) {}
  int order() const override { return system_order::kPresent; }
  void AfterLateUpdate(World& world) override;
  void AfterGui(World& world) override;
};

}  // namespace eng::desktop
