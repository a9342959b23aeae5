#pragma once
// The headless render model of a world: the scene-wide settings and the lists of what is to be
// drawn, kept up to date by the components themselves (they join when enabled on an active
// object and leave when disabled or destroyed). It also advances the particle systems each frame,
// after the frame's updates, animation and tweens.
//
// Lists keep enabling order, so every run of the same scene reads them in the same order. A
// pointer read from a list is valid until the next callback pass of the world.

#include <cstdint>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"

namespace eng {

class Camera;
class Light;
class Renderer;
class ParticleSystem;

class RenderWorld : public WorldSystem {
 public:
  explicit RenderWorld(World&) {}
  int order() const override { return system_order::kRendering; }
  void AfterUpdate(World& world) override;
  void SceneUnloading(World& world, Scene& scene) override;

  RenderSettings settings;
  RenderQuality quality;  // the player's preset; kept across scenes

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(Light& l);
  void Remove(Light& l);
  void Add(Renderer& r);
  void Remove(Renderer& r);
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);

  // Seeds for particle systems that have none of their own: distinct, and the same every run.
  uint32_t NextParticleSeed() { return ++seedCounter_ * 2654435761u; }

 private:
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particleSystems_;
  uint32_t seedCounter_ = 0;
};

}  // namespace eng
