#pragma once
// An engine service that takes part in the frame (physics, animation, tweening, input, audio,
// drawing). Systems are owned by the world and run in ascending `order` at each hook.

namespace eng {

class World;
class Scene;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual int order() const { return 0; }

  virtual void BeginFrame(World&) {}      // before anything else: read devices, scripts
  virtual void FixedStep(World&) {}       // after the physics-step callbacks: simulate, report contacts
  virtual void AfterUpdate(World&) {}     // after Update, repeating calls and sequences: animation, tweens
  virtual void AfterLateUpdate(World&) {} // after LateUpdate: audio, camera, draw the scene
  virtual void AfterGui(World&) {}        // after the GUI pass: present the frame
  virtual void EndFrame(World&) {}        // after destructions and scene changes
  virtual void SceneUnloading(World&, Scene&) {}
};

}  // namespace eng
