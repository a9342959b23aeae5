/*
 * Keeps four lists of pointers to components it does not own. Add appends a pointer once and
 * Remove erases it and closes the gap, so the rest keep their order. AfterUpdate steps the
 * particle list with the world's time, and SceneUnloading resets the settings when the active
 * scene goes.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  // Compares addresses, not contents, so a second Add of the same object changes nothing and one
  // Remove is enough.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T& item) {
  auto it = std::find(list.begin(), list.end(), &item);
  // Removing an object that is not listed does nothing; erasing end() would be undefined.
  if (it != list.end()) list.erase(it);
}

}  // namespace

void RenderWorld::Add(Camera& c) { AddOnce(cameras_, c); }
void RenderWorld::Remove(Camera& c) { RemoveItem(cameras_, c); }
void RenderWorld::Add(Light& l) { AddOnce(lights_, l); }
void RenderWorld::Remove(Light& l) { RemoveItem(lights_, l); }
void RenderWorld::Add(Renderer& r) { AddOnce(renderers_, r); }
void RenderWorld::Remove(Renderer& r) { RemoveItem(renderers_, r); }
void RenderWorld::Add(ParticleSystem& p) { AddOnce(particleSystems_, p); }
void RenderWorld::Remove(ParticleSystem& p) { RemoveItem(particleSystems_, p); }

void RenderWorld::AfterUpdate(World& world) {
  const Time& time = world.time();
  // Simulation calls no game code, so the list cannot change under us.
  for (ParticleSystem* system : particleSystems_) {
    system->Simulate(system->useUnscaledTime ? time.unscaledDeltaTime : time.frameDeltaTime);
  }
}

void RenderWorld::SceneUnloading(World& world, Scene& scene) {
  // Unloading any other scene leaves the settings as they are.
  if (&scene == &world.activeScene()) settings = RenderSettings{};
}

}  // namespace eng
