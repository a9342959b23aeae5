#pragma once
// An engine service that takes part in the frame (physics, animation, tweening, input, audio,
// drawing). Systems are owned by the world and run in ascending `order` at each hook; the engine's
// own systems take their places from the table in engine/core/SystemOrder.h.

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
  // The active scene is about to be replaced: scene-wide state goes back to its defaults. Heard
  // before the new scene's recipe runs; for an asynchronous load that is when its build begins,
  // while the old scene still runs for a few frames.
  virtual void SceneUnloading(World&, Scene&) {}
};

}  // namespace eng
