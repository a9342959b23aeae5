#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Contract.h"
#include "engine/services/Log.h"

// The world itself, the frame, and the lifecycle of components. Objects and destruction are in
// WorldObjects.cpp, scene loading in WorldScenes.cpp.

namespace eng {

namespace {
// The worlds alive, oldest first; the newest is the current one, whatever order they die in.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World::World()
    : activeScene_(std::make_unique<Scene>(*this, "Untitled", -1)),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)) {
  LiveWorlds().push_back(this);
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
  // Run-wide objects last: scene components and systems may still use them while they go.
  runState_->Clear();
  std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

Scene& World::activeScene() {
  if (activeScene_) [[likely]]
    return *activeScene_;
  contract::Holds(false, "World::activeScene() with no active scene: called while the world is being destroyed "
                         "(from a destructor or a system's teardown?)");
  if (persistentScene_) return *persistentScene_;
  if (!standIn_) standIn_ = std::make_unique<Scene>(*this, "None", -1);
  return *standIn_;
}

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
  const size_t slot = static_cast<size_t>(FrameSlot(callback));
  if (dispatching_[slot] == 0 && listDirty_[slot]) CompactFrameList(slot);
  auto& list = frameLists_[slot];
  ++dispatching_[slot];
  // Components registered during the pass join the next one; those that leave it leave holes.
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
  --dispatching_[slot];
}

void World::CompactFrameList(size_t slot) {
  auto& list = frameLists_[slot];
  size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->frameSlots_[slot] = static_cast<int32_t>(out);
    list[out++] = c;
  }
  list.resize(out);
  listDirty_[slot] = false;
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
  // The holes close before the list's next pass; closing them here would make tearing down n
  // components cost n walks of the list.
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
