#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/services/Log.h"

namespace eng {

namespace {
World* gCurrent = nullptr;
// Share of an asynchronous load's work that opening the dormant scene stands for; the recipe's
// parts make up the rest.
constexpr float kOpeningShare = 0.1f;
// Progress of a load whose scene is built but not yet active.
constexpr float kLoadedProgress = 0.9f;

float LoadProgress(float built) { return kLoadedProgress * (kOpeningShare + (1 - kOpeningShare) * built); }
}  // namespace

World::World()
    : activeScene_(std::make_unique<Scene>(*this, "Untitled", -1)),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      previousCurrent_(gCurrent) {
  gCurrent = this;
}

World::~World() {
  // A scene still loading never woke: its objects go without callbacks.
  if (staged_) {
    staged_->build = SceneBuild();
    for (GameObject* root : staged_->scene->rootObjects()) DestroyNow(*root);
    staged_.reset();
  }
  // Tear scenes down with full callbacks so components can release what they hold; what their
  // OnDestroy spawns never wakes and goes too.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    closingScene_ = scene;
    for (int round = 0; round < 2; ++round) {
      for (GameObject* root : scene->rootObjects()) DestroyNow(*root);
    }
  }
  closingScene_ = nullptr;
  activeScene_.reset();
  persistentScene_.reset();
  systems_.clear();
  addedSystems_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

World* World::Current() { return gCurrent; }

// ---------------------------------------------------------------------------------------------
// The frame

void World::Step(double realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  // 1. Clocks.
  time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  time_.realtimeSinceStartup += realDeltaSeconds;
  time_.unscaledTime = static_cast<float>(time_.realtimeSinceStartup);
  const double clamped = std::min<double>(realDeltaSeconds, time_.maximumDeltaTime);
  const double scaled = clamped * std::max(0.0f, time_.timeScale);
  scaledClock_ += scaled;
  time_.time = static_cast<float>(scaledClock_);
  time_.frameDeltaTime = static_cast<float>(scaled);
  time_.deltaTime = time_.frameDeltaTime;

  // 2.
  ForEachSystem([&](WorldSystem& s) { s.BeginFrame(*this); });
  // 3.
  RunFixedSteps();
  // 4.
  FlushStarts();
  Dispatch(Callback::Update);
  // 5, 6.
  routines_.RunInvokes(time_);
  routines_.ResumeAfterFrame(time_);
  // 7.
  ForEachSystem([&](WorldSystem& s) { s.AfterUpdate(*this); });
  // 8.
  FlushStarts();
  Dispatch(Callback::LateUpdate);
  // 9.
  ForEachSystem([&](WorldSystem& s) { s.AfterLateUpdate(*this); });
  // 10.
  FlushStarts();
  Dispatch(Callback::OnGUI);
  ForEachSystem([&](WorldSystem& s) { s.AfterGui(*this); });
  // 11.
  FlushDestroys();
  // 12.
  AdvanceSceneLoads();
  // 13.
  ForEachSystem([&](WorldSystem& s) { s.EndFrame(*this); });
  ++time_.frameCount;
}

void World::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  // A tiny tolerance keeps 0.02-second steps exact despite the binary fractions of frame times.
  while (fixedClock_ + step <= scaledClock_ + 1e-9) {
    fixedClock_ += step;
    time_.fixedTime = static_cast<float>(fixedClock_);
    time_.inFixedTimeStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    FlushStarts();
    Dispatch(Callback::FixedUpdate);
    ForEachSystem([&](WorldSystem& s) { s.FixedStep(*this); });
    routines_.ResumeAfterFixedStep(time_);
    ++time_.fixedStepCount;
    time_.inFixedTimeStep = false;
    time_.deltaTime = time_.frameDeltaTime;
  }
}

void World::Dispatch(Callback callback) {
  const int slot = FrameSlot(callback);
  auto& list = frameLists_[static_cast<size_t>(slot)];
  ++dispatching_[static_cast<size_t>(slot)];
  // Components registered during the pass join the next one.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (callback) {
      case Callback::FixedUpdate: c->FixedUpdate(); break;
      case Callback::Update: c->Update(); break;
      case Callback::LateUpdate: c->LateUpdate(); break;
      case Callback::OnGUI: c->OnGUI(); break;
      default: break;
    }
  }
  --dispatching_[static_cast<size_t>(slot)];
  if (dispatching_[static_cast<size_t>(slot)] == 0 && listDirty_[static_cast<size_t>(slot)]) {
    // Compact the holes left by components that left the list.
    size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->frameSlots_[static_cast<size_t>(slot)] = static_cast<int32_t>(out);
      list[out++] = c;
    }
    list.resize(out);
    listDirty_[static_cast<size_t>(slot)] = false;
  }
}

size_t World::frameListSize(Callback c) const {
  const int slot = FrameSlot(c);
  if (slot < 0) return 0;
  const auto& list = frameLists_[static_cast<size_t>(slot)];
  return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](Component* p) { return p != nullptr; }));
}

// ---------------------------------------------------------------------------------------------
// Component lifecycle

void World::OnComponentAttached(Component& c) {
  if (building()) {
    QueueWake(c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) Wake(c);
}

void World::Wake(Component& c) {
  // Components added to an object whose destruction is requested or under way never wake: they
  // would join the frame lists just before their object is freed.
  if (c.destroyRequested_ || c.isDestroyed() || c.gameObject().destroyRequested_) return;
  // Spawned by the closing scene's OnDestroy: it is destroyed with the scene, unwoken.
  if (closingScene_ && &c.gameObject().scene() == closingScene_) return;
  if (IsStaged(c)) {
    // A dormant scene's components wake when it becomes the active scene.
    staged_->wakes.emplace_back(&c);
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    if (c.Overrides(Callback::Awake)) c.Awake();
    // Awake may have deactivated the object or disabled the component.
    if (!c.gameObject().activeInHierarchy()) return;
  }
  if (!c.enabled_ || c.onEnableCalled_) return;
  c.onEnableCalled_ = true;
  Register(c);
  if (c.Overrides(Callback::OnEnable)) c.OnEnable();
  if (!c.started_ && c.Overrides(Callback::Start)) EnqueueStart(c);
}

void World::Sleep(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  Unregister(c);
  if (c.Overrides(Callback::OnDisable)) c.OnDisable();
}

void World::OnObjectDeactivated(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    Sleep(c);
    // Sequences do not survive their object's deactivation.
    routines_.StopAll(&c);
  }
}

void World::EnqueueStart(Component& c) { startQueue_.emplace_back(&c); }

void World::Register(Component& c) {
  for (Callback cb : kFrameCallbacks) {
    if (!c.Overrides(cb)) continue;
    const size_t slot = static_cast<size_t>(FrameSlot(cb));
    if (c.frameSlots_[slot] >= 0) continue;
    c.frameSlots_[slot] = static_cast<int32_t>(frameLists_[slot].size());
    frameLists_[slot].push_back(&c);
  }
}

void World::Unregister(Component& c) {
  for (size_t slot = 0; slot < frameLists_.size(); ++slot) {
    const int32_t index = c.frameSlots_[slot];
    if (index < 0) continue;
    frameLists_[slot][static_cast<size_t>(index)] = nullptr;
    c.frameSlots_[slot] = -1;
    listDirty_[slot] = true;
  }
  // Compact now if no pass is walking the list.
  for (size_t slot = 0; slot < frameLists_.size(); ++slot) {
    if (!listDirty_[slot] || dispatching_[slot] > 0) continue;
    auto& list = frameLists_[slot];
    size_t out = 0;
    for (Component* p : list) {
      if (!p) continue;
      p->frameSlots_[slot] = static_cast<int32_t>(out);
      list[out++] = p;
    }
    list.resize(out);
    listDirty_[slot] = false;
  }
}

void World::FlushStarts() {
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    for (const Ref<Component>& ref : queue) {
      Component* c = ref.get();
      if (!c || c->started_ || c->destroyRequested_ || !c->onEnableCalled_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Wake in creation order, once the whole hierarchy exists.
  while (!wakeQueue_.empty()) {
    std::vector<Ref<Component>> queue;
    queue.swap(wakeQueue_);
    for (const Ref<Component>& ref : queue) {
      Component* c = ref.get();
      if (c && c->gameObject().activeInHierarchy()) Wake(*c);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Objects and destruction

GameObject& World::CreateObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : buildTarget_ ? *buildTarget_ : *activeScene_;
  return scene.CreateObject(std::move(name), parent);
}

void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({scaledClock_ + delay, Ref<GameObject>(object), {}});
    return;
  }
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
    d.time = -1;
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.time < 0 || (!d.object && !d.component); });

  // OnDestroy may destroy more: loop until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> components;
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
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) ForEachInHierarchy(child->gameObject(), visit);
}

void World::DestroyComponentNow(Component& c) {
  Sleep(c);
  routines_.StopAll(&c);
  routines_.CancelInvoke(&c, "");
  if (c.awoken_ && c.Overrides(Callback::OnDestroy)) c.OnDestroy();
  c.MarkDestroyed();
  auto& list = c.gameObject().components_;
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
      if (seen.insert(&go).second) hierarchy.push_back(&go);
    });
    if (tornDown == hierarchy.size()) break;
    const size_t begin = tornDown;
    tornDown = hierarchy.size();
    for (size_t i = begin; i < tornDown; ++i) {
      GameObject* go = hierarchy[i];
      for (size_t k = 0; k < go->components_.size(); ++k) Sleep(*go->components_[k]);
    }
    for (size_t i = begin; i < tornDown; ++i) {
      GameObject* go = hierarchy[i];
      for (size_t k = 0; k < go->components_.size(); ++k) {
        Component& c = *go->components_[k];
        routines_.StopAll(&c);
        routines_.CancelInvoke(&c, "");
        c.destroyRequested_ = true;
        if (c.awoken_ && c.Overrides(Callback::OnDestroy)) c.OnDestroy();
      }
    }
  }
  for (GameObject* go : hierarchy) {
    for (auto& c : go->components_) c->MarkDestroyed();
    go->MarkDestroyed();
  }
  object.transform().DetachFromParent();
  // Release memory children first, so no object is freed while a child still points at it.
  for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
    GameObject* go = *it;
    go->transform_.children_.clear();
    go->transform_.parent_ = nullptr;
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
  root.transform().SetPositionAndRotation(position, rotation);
  return &root;
}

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
  for (const Scene* scene : loadedScenes()) {
    for (const auto& o : scene->objects()) {
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag == tag) return o.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const Scene* scene : loadedScenes()) {
    for (const auto& o : scene->objects()) {
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag == tag) out.push_back(o.get());
    }
  }
  return out;
}

namespace {
// Does `object`'s chain of names end with the segments of `path`?
bool MatchesPath(const GameObject& object, std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) path.remove_prefix(1);
  const Transform* t = &object.transform();
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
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
      if (!o->destroyRequested_ && MatchesPath(*o, path)) return o.get();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes

bool World::LoadScene(std::string_view name) {
  const int index = sceneRegistry_.IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build");
    return false;
  }
  return LoadScene(index);
}

bool World::LoadScene(int buildIndex) {
  if (!sceneRegistry_.At(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: there is no such scene");
    return false;
  }
  pendingLoads_.push_back({buildIndex, nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  const int index = sceneRegistry_.IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build");
    return nullptr;
  }
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  if (!sceneRegistry_.At(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: there is no such scene");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pendingLoads_.push_back({buildIndex, operation});
  return operation;
}

bool World::LoadSceneImmediately(int buildIndex) {
  if (!sceneRegistry_.At(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: there is no such scene");
    return false;
  }
  ReplaceActiveScene(buildIndex);
  return true;
}

void World::AdvanceSceneLoads() {
  // Loads are served in request order; a plain load happens at once, an asynchronous one does one
  // step of its work per frame and then waits until activation is allowed.
  while (!pendingLoads_.empty()) {
    PendingLoad& load = pendingLoads_.front();
    if (load.operation && !AdvanceStagedLoad(load)) return;
    const PendingLoad done = load;
    pendingLoads_.erase(pendingLoads_.begin());
    if (!done.operation) {
      ReplaceActiveScene(done.buildIndex);
      continue;
    }
    ActivateStagedScene();
    done.operation->progress = 1.0f;
    done.operation->isDone = true;
  }
}

bool World::AdvanceStagedLoad(PendingLoad& load) {
  AsyncOperation& op = *load.operation;
  if (!staged_) {
    OpenStagedScene(load.buildIndex);
    op.progress = LoadProgress(0);
    return false;
  }
  if (!staged_->build.finished()) {
    BuildStagedPart();
    op.progress = std::max(op.progress, LoadProgress(staged_->build.built()));
    return false;  // the frame that finishes the build does not also change the scene
  }
  op.progress = kLoadedProgress;
  return op.allowSceneActivation;
}

void World::OpenStagedScene(int buildIndex) {
  const SceneRegistry::Entry* entry = sceneRegistry_.At(buildIndex);
  // Scene-wide state returns to its defaults before the new recipe sets its own.
  ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(*this, *activeScene_); });
  staged_ = std::make_unique<StagedScene>();
  staged_->scene = std::make_unique<Scene>(*this, entry->name, buildIndex);
  staged_->build = entry->Begin(*staged_->scene);
}

void World::BuildStagedPart() {
  Scene* const previousTarget = buildTarget_;
  buildTarget_ = staged_->scene.get();
  {
    BuildScope scope(*this);
    staged_->build.BuildNextPart();
  }
  buildTarget_ = previousTarget;
}

void World::ActivateStagedScene() {
  const std::unique_ptr<StagedScene> staged = std::move(staged_);
  CloseActiveScene();
  activeScene_ = std::move(staged->scene);
  // Wake in creation order once the scene is active, as a scene built at once does.
  BuildScope scope(*this);
  wakeQueue_.insert(wakeQueue_.end(), staged->wakes.begin(), staged->wakes.end());
}

void World::ReplaceActiveScene(int buildIndex) {
  const SceneRegistry::Entry* entry = sceneRegistry_.At(buildIndex);
  ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(*this, *activeScene_); });
  CloseActiveScene();
  activeScene_ = std::make_unique<Scene>(*this, entry->name, buildIndex);
  Scene* const previousTarget = buildTarget_;
  buildTarget_ = activeScene_.get();
  {
    BuildScope scope(*this);
    entry->Begin(*activeScene_).BuildRest();
  }
  buildTarget_ = previousTarget;
}

void World::CloseActiveScene() {
  Scene* const closing = activeScene_.get();
  closingScene_ = closing;
  for (GameObject* root : closing->rootObjects()) DestroyNow(*root);
  FlushDestroys();
  // Objects that OnDestroy callbacks made in the closing scene would otherwise be freed with it
  // while still registered; they never woke, so destroying them spawns nothing more.
  const std::vector<GameObject*> leftovers = closing->rootObjects();
  if (!leftovers.empty()) {
    Log::Warning("Some objects were spawned while the scene '" + closing->name() +
                 "' was closing (from OnDestroy?); they are destroyed with it");
    for (GameObject* root : leftovers) DestroyNow(*root);
  }
  closingScene_ = nullptr;
}

void World::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  if (&root.gameObject().scene() == persistentScene_.get()) return;
  std::vector<GameObject*> hierarchy;
  ForEachInHierarchy(root.gameObject(), [&](GameObject& go) { hierarchy.push_back(&go); });
  for (GameObject* go : hierarchy) {
    std::unique_ptr<GameObject> owned = go->scene().Release(*go);
    if (owned) persistentScene_->Adopt(std::move(owned));
  }
}

// ---------------------------------------------------------------------------------------------
// Systems

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  systemIndex_[type] = system.get();
  addedSystems_.push_back(std::move(system));
  if (systemWalks_ == 0) MergeAddedSystems();
}

void World::MergeAddedSystems() {
  for (auto& added : addedSystems_) systems_.push_back(std::move(added));
  addedSystems_.clear();
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

}  // namespace eng
