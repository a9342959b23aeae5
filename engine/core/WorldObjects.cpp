/*
 * Creates, destroys, instantiates and finds game objects. An immediate Destroy marks its target
 * and queues it; FlushDestroys later drains the queues through DestroyComponentNow and DestroyNow,
 * which put components to sleep, run OnDestroy, stop routines and free memory. The queues hold Ref
 * handles that are resolved just before use, so an entry whose target has already gone is skipped.
 * Templates are recipes run on a new root inside a BuildScope. Lookups pass over objects already
 * marked, so a destroyed object drops out of searches before it is freed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/services/Log.h"

// Objects: creation, destruction, templates and lookups.

namespace eng {

// ---------------------------------------------------------------------------------------------
// Objects and destruction

GameObject& World::CreateObject(std::string name, Transform* parent) {
  // A parent decides the scene; without one, the scene being built takes the object, and only then
  // the active scene. This is how parentless objects made by a staged recipe land in the staged
  // scene.
  Scene& scene = parent ? parent->gameObject().scene() : buildTarget_ ? *buildTarget_ : *activeScene_;
  return scene.CreateObject(std::move(name), parent);
}

void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    // A delayed target is not marked yet, so lookups still return it until it is due. With the
    // clock at 10, a delay of 2 is due at 12.
    delayedDestroys_.push_back({scaledClock_ + delay, Ref<GameObject>(object), {}});
    return;
  }
  // The flag keeps a target from being queued twice, however often it is destroyed before the
  // flush.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({scaledClock_ + delay, {}, Ref<Component>(component)});
    return;
  }
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyComponents_.emplace_back(&component);
}

void World::FlushDestroys() {
  // Delayed destructions that are due join this frame's.
  for (auto& d : delayedDestroys_) {
    if (d.time > scaledClock_) continue;
    if (GameObject* o = d.object.get()) Destroy(*o);
    if (Component* c = d.component.get()) Destroy(*c);
    d.object = nullptr;
    d.component = nullptr;
    // Minus one marks the entry as served, for the sweep below.
    d.time = -1;
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.time < 0 || (!d.object && !d.component); });

  // OnDestroy may destroy more: loop until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> components;
    // Swapping the queue into a local leaves the member free to grow while OnDestroy runs;
    // whatever is added waits for the next pass of the outer loop.
    components.swap(destroyComponents_);
    for (const Ref<Component>& ref : components) {
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (const Ref<GameObject>& ref : objects) {
      if (GameObject* o = ref.get()) DestroyNow(*o);
    }
  }
}

void World::ForEachInHierarchy(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  // A copy taken after the visit: children that the visit adds to this object are walked too, and
  // later changes to the list cannot break the loop.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) ForEachInHierarchy(child->gameObject(), visit);
}

void World::DestroyComponentNow(Component& c) {
  Sleep(c);
  routines_.StopAll(&c);
  routines_.CancelInvoke(&c, "");
  // A component that never awoke gets no OnDestroy.
  if (c.awoken_ && c.Overrides(Callback::OnDestroy)) c.OnDestroy();
  // OnDestroy may have started sequences or calls of its own.
  routines_.StopAll(&c);
  routines_.CancelInvoke(&c, "");
  c.MarkDestroyed();
  auto& list = c.gameObject().components_;
  // Erasing the owning pointer frees the component, so this must come last: `c` dangles
  // afterwards.
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyNow(GameObject& object) {
  if (object.isDestroyed()) return;
  // Walk the hierarchy, tear down what is new, and walk again: an OnDestroy may give a dying
  // object a new child, which must go too rather than keep a pointer to a freed parent.
  std::vector<GameObject*> hierarchy;  // parents before children
  std::unordered_set<const GameObject*> seen;
  size_t tornDown = 0;
  while (true) {
    ForEachInHierarchy(object, [&](GameObject& go) {
      go.destroyRequested_ = true;
      // The set lets repeated walks append only newcomers. If a root with two children gains a
      // third in an OnDestroy, the first walk records three objects, the second adds one and tears
      // down only that one, and the third finds nothing new and ends the loop.
      if (seen.insert(&go).second) hierarchy.push_back(&go);
    });
    if (tornDown == hierarchy.size()) break;
    const size_t begin = tornDown;
    tornDown = hierarchy.size();
    for (size_t i = begin; i < tornDown; ++i) {
      GameObject* go = hierarchy[i];
      // The whole batch goes to sleep before the first OnDestroy in it runs. The loop goes by
      // index because a callback may add components and reallocate the vector.
      for (size_t k = 0; k < go->components_.size(); ++k) Sleep(*go->components_[k]);
    }
    for (size_t i = begin; i < tornDown; ++i) {
      GameObject* go = hierarchy[i];
      for (size_t k = 0; k < go->components_.size(); ++k) {
        // The reference is to the component itself, not to its slot in the vector, so it stays
        // valid if the vector grows.
        Component& c = *go->components_[k];
        routines_.StopAll(&c);
        routines_.CancelInvoke(&c, "");
        c.destroyRequested_ = true;
        if (c.awoken_ && c.Overrides(Callback::OnDestroy)) c.OnDestroy();
      }
    }
  }
  for (GameObject* go : hierarchy) {
    for (auto& c : go->components_) {
      // An OnDestroy may have started sequences or calls on a component of this hierarchy.
      routines_.StopAll(c.get());
      routines_.CancelInvoke(c.get(), "");
      c->MarkDestroyed();
    }
    go->MarkDestroyed();
  }
  object.transform().DetachFromParent();
  // An OnDestroy may have handed a dying object to a living parent: that parent must not keep it.
  for (GameObject* go : hierarchy) {
    const Transform* parent = go->transform_.parent_;
    // A parent outside the set survives this teardown, so its link to the dying object has to be
    // cut.
    if (parent && !seen.count(&parent->gameObject())) go->transform_.DetachFromParent();
  }
  // Release memory children first, so no object is freed while a child still points at it.
  for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
    GameObject* go = *it;
    go->transform_.children_.clear();
    go->transform_.parent_ = nullptr;
    // Ownership leaves the object's own scene here, and the reset below frees it.
    std::unique_ptr<GameObject> owned = go->scene().Release(*go);
    owned.reset();
  }
}

GameObject* World::Instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  const TemplateRecipe* recipe = templates_.Find(templateName);
  if (!recipe) {
    Log::Error("Instantiate: there is no template named \"" + std::string(templateName) + "\"");
    return nullptr;
  }
  BuildScope scope(*this);
  GameObject& root = CreateObject(std::string(templateName), parent);
  (*recipe)(root);
  // Placed after the recipe, so the given pose replaces any that the recipe set on the root.
  root.transform().SetPositionAndRotation(position, rotation);
  return &root;
}

void World::ReportMissingComponent(std::string_view templateName, const char* typeName) const {
  Log::Error("Instantiate: template \"" + std::string(templateName) + "\" has no component of type " + typeName);
}

// Unlike Instantiate, this leaves the root with whatever pose creation and the recipe gave it.
GameObject* World::InstantiateUnder(std::string_view templateName, Transform& parent) {
  const TemplateRecipe* recipe = templates_.Find(templateName);
  if (!recipe) {
    Log::Error("Instantiate: there is no template named \"" + std::string(templateName) + "\"");
    return nullptr;
  }
  BuildScope scope(*this);
  GameObject& root = CreateObject(std::string(templateName), &parent);
  (*recipe)(root);
  return &root;
}

// ---------------------------------------------------------------------------------------------
// Lookups

GameObject* World::FindWithTag(std::string_view tag) const {
  // The first match in scene order, then in object order, wins.
  for (const Scene* scene : loadedScenes()) {
    for (const auto& o : scene->objects()) {
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag == tag) return o.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  // Old contents go first, so a caller can reuse one vector between calls.
  out.clear();
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& o : scene->objects()) {
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag == tag) out.push_back(o.get());
    }
  }
}

namespace {
// Does `object`'s chain of names end with the segments of `path`?
bool MatchesPath(const GameObject& object, std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) path.remove_prefix(1);
  const Transform* t = &object.transform();
  while (true) {
    // Segments are matched from the last one upwards. For "Canvas/Panel" the object must be named
    // Panel and its parent Canvas; "/Canvas/Panel" also requires that Canvas has no parent.
    const size_t slash = path.rfind('/');
    const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A null transform means that the path has more segments than the object has ancestors.
    if (!t || t->gameObject().name != segment) return false;
    if (slash == std::string_view::npos) return !absolute || t->parent() == nullptr;
    path = path.substr(0, slash);
    t = t->parent();
  }
}
}  // namespace

GameObject* World::Find(std::string_view path) const {
  for (const Scene* scene : loadedScenes()) {
    for (const auto& o : scene->objects()) {
      if (o->activeInHierarchy() && !o->destroyRequested_ && MatchesPath(*o, path)) return o.get();
    }
  }
  return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view path) const {
  for (const Scene* scene : loadedScenes()) {
    for (const auto& o : scene->objects()) {
      // Same search as Find without the activity test; objects marked for destruction are still
      // left out.
      if (!o->destroyRequested_ && MatchesPath(*o, path)) return o.get();
    }
  }
  return nullptr;
}

}  // namespace eng
