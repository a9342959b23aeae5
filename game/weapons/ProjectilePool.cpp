#include "game/weapons/ProjectilePool.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/PoolWarmUp.h"
#include "game/weapons/BaseWeapon.h"

namespace game::weapons {

namespace {

// Every weapon part of the instance starts its next flight afresh (walked without a list, so that
// a take allocates nothing).
void RearmParts(eng::GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* part = dynamic_cast<BaseWeapon*>(component.get())) part->Rearm();
  }
  for (eng::Transform* child : object.transform().children()) RearmParts(child->gameObject());
}

}  // namespace

ProjectilePool& ProjectilePool::Of(eng::World& world) { return world.system<ProjectilePool>(); }

void ProjectilePool::Reserve(const std::string& name, int capacity) {
  Family& family = families_[name];
  family.capacity = std::max(family.capacity, capacity);
  family.instances.reserve(static_cast<size_t>(family.capacity));
  delayed_.reserve(delayed_.size() + static_cast<size_t>(capacity));
}

void ProjectilePool::Prewarm(const std::string& name, int count) {
  auto it = families_.find(name);
  if (it == families_.end()) return;
  Family& family = it->second;
  const PoolWarmUp warmUp;  // each copy wakes at the origin: nothing goes off there
  while (static_cast<int>(family.instances.size()) < std::min(count, family.capacity)) {
    Instance* built = Build(name, family, eng::Vec3(0.0f), eng::math::kIdentity);
    if (!built) return;
    Release(*built);
  }
}

ProjectilePool::Instance* ProjectilePool::Build(const std::string& name, Family& family, const eng::Vec3& position,
                                                const eng::Quat& rotation) {
  // A root of the active scene even when it is taken under a parent: the pool forgets it with that
  // scene.
  eng::GameObject* object = world_.Instantiate(name, position, rotation);
  if (!object) return nullptr;
  family.instances.push_back({object, object->tag, 0, false});
  familyOf_[object] = name;
  return &family.instances.back();
}

eng::GameObject* ProjectilePool::Take(std::string_view name, const eng::Vec3& position, const eng::Quat& rotation,
                                      eng::Transform* parent) {
  auto it = families_.find(name);
  if (it == families_.end()) return nullptr;
  Family& family = it->second;
  Instance* chosen = nullptr;
  for (Instance& instance : family.instances) {
    if (instance.free && instance.object) {
      chosen = &instance;
      break;
    }
  }
  if (!chosen) {
    std::erase_if(family.instances, [](const Instance& i) { return !i.object; });
    if (static_cast<int>(family.instances.size()) >= family.capacity) return nullptr;
    // Built where it is taken: a fresh copy wakes (and a blast goes off) at its pose.
    chosen = Build(it->first, family, position, rotation);
    if (!chosen) return nullptr;
  }
  eng::GameObject& object = *chosen->object;
  chosen->free = false;
  ++chosen->flight;
  object.tag = chosen->tag;
  object.transform().SetParent(parent, false);
  object.transform().SetPositionAndRotation(position, rotation);
  if (eng::Rigidbody* body = object.GetComponent<eng::Rigidbody>()) {
    body->SetVelocity(eng::Vec3(0.0f));
    body->SetAngularVelocity(eng::Vec3(0.0f));
  }
  RearmParts(object);
  object.SetActive(true);
  return &object;
}

ProjectilePool::Instance* ProjectilePool::Find(const eng::GameObject& object, Family** familyOut) {
  auto owner = familyOf_.find(&object);
  if (owner == familyOf_.end()) return nullptr;
  auto family = families_.find(owner->second);
  if (family == families_.end()) return nullptr;
  for (Instance& instance : family->second.instances) {
    if (instance.object.get() == &object) {
      if (familyOut) *familyOut = &family->second;
      return &instance;
    }
  }
  return nullptr;
}

bool ProjectilePool::Return(eng::GameObject& object, float delay) {
  Instance* instance = Find(object);
  if (!instance) return false;
  // Even without a delay the instance stays active until the end of the frame, as a destroyed
  // object would: the other side of the contact that spent it is still being told about it.
  delayed_.push_back({world_.time().time + static_cast<double>(delay), instance->object, instance->flight});
  return true;
}

void ProjectilePool::Release(Instance& instance) {
  if (instance.free || !instance.object) return;
  instance.free = true;
  instance.object->SetActive(false);
  instance.object->transform().SetParent(nullptr, false);  // not taken down with a flash's launcher
}

void ProjectilePool::EndFrame(eng::World& world) {
  const double now = world.time().time;
  for (size_t i = 0; i < delayed_.size();) {
    DelayedReturn& entry = delayed_[i];
    if (entry.object && entry.due > now) {
      ++i;
      continue;
    }
    if (eng::GameObject* object = entry.object.get()) {
      Instance* instance = Find(*object);
      if (instance && instance->flight == entry.flight) Release(*instance);
    }
    delayed_[i] = std::move(delayed_.back());
    delayed_.pop_back();
  }
}

void ProjectilePool::SceneUnloading(eng::World&, eng::Scene&) {
  for (auto& [name, family] : families_) family.instances.clear();
  familyOf_.clear();
  delayed_.clear();
}

int ProjectilePool::freeCount(std::string_view name) const {
  auto it = families_.find(name);
  if (it == families_.end()) return 0;
  int n = 0;
  for (const Instance& i : it->second.instances) n += (i.free && i.object) ? 1 : 0;
  return n;
}

int ProjectilePool::liveCount(std::string_view name) const {
  auto it = families_.find(name);
  if (it == families_.end()) return 0;
  int n = 0;
  for (const Instance& i : it->second.instances) n += (!i.free && i.object) ? 1 : 0;
  return n;
}

}  // namespace game::weapons
