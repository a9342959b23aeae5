#pragma once
// The running game: scenes, clocks, the frame, destruction, lookups, templates and systems.
//
// The frame (World::Step), in this order:
//   1. Clocks advance: unscaled by the real frame time; scaled by min(real, maximumDeltaTime) x
//      timeScale.
//   2. Systems: BeginFrame (automation, input devices). Within every hook, systems run in the
//      order of the table in engine/core/SystemOrder.h.
//   3. Physics steps, as many as fit in the scaled time gained (none while timeScale is 0); each:
//      pending Starts, FixedUpdate, systems FixedStep (simulation; collision and trigger callbacks
//      after the simulation), sequences waiting for a physics step.
//   4. Pending Starts, then Update.
//   5. Repeating and delayed calls that are due.
//   6. Sequences whose wait is over (frames, scaled or real seconds, conditions, nested sequences).
//   7. Systems: AfterUpdate (animation, tweens).
//   8. Pending Starts, then LateUpdate.
//   9. Systems: AfterLateUpdate (audio, cameras, drawing the scene).
//  10. Pending Starts, then OnGUI; systems AfterGui (present).
//  11. Destructions requested this frame and delayed ones now due: OnDisable (if enabled and
//      active), then OnDestroy, for each component, parents before children.
//  12. A requested scene change: the old scene's objects are destroyed as in 11 (objects that
//      their OnDestroy spawns in the old scene never wake and go with it, with a warning) and the
//      new one built; its components wake (Awake, then OnEnable, object by object) at once and Start
//      before the next frame's first update. An asynchronous load does one step of its work
//      here instead (see "Asynchronous loads" below) and changes the scene in its last step.
//  13. Systems: EndFrame; the frame count goes up.
//
// Waking: a component on an active object gets Awake then (if enabled) OnEnable when it is added,
// or when its object first becomes active. While a scene or template is being built, waking
// waits until the whole hierarchy exists. Start runs once, before the component's first update
// of any kind, including for components added in the middle of a frame.
// Structural changes during a callback pass are safe: new components join the lists after the
// pass; destruction is deferred to step 11.
//
// Asynchronous loads (LoadSceneAsync) build the new scene while the old one keeps running, one
// step per frame at step 12: first the load opens a dormant scene (systems hear SceneUnloading
// now, so the recipe may already set scene-wide state such as the render settings), then each
// frame runs one part of the recipe (SceneBuild.h) into it. The dormant scene is invisible to
// lookups and its components do not wake. Progress is 0.9 x (0.1 for the opening + 0.9 x the
// fraction built), so it reaches 0.9 when the build is done. From the next frame on, as soon as
// allowSceneActivation holds, the old scene is destroyed, the built one becomes active and its
// components wake in creation order; progress is then 1 and isDone true. Loads are served in
// request order: one waiting for activation holds back those requested after it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuild.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world that was created last and is still alive (the game has one; tests make their own).
  static World* Current();

  // What lives for the whole run: session, progress, channel, random source, ... (RunState.h).
  RunState& runState() { return *runState_; }

  // Runs one frame that took `realDeltaSeconds` of real time.
  void Step(double realDeltaSeconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Application& app() { return app_; }
  RoutineScheduler& routines() { return routines_; }

  // ---- scenes ----
  SceneRegistry& sceneRegistry() { return sceneRegistry_; }
  // The scene being played. There is always one while the world runs (a call during the
  // world's own teardown is a mistake and gets the persistent scene, or an empty stand-in).
  Scene& activeScene();
  Scene& persistentScene() { return *persistentScene_; }
  // Requests a scene change at the end of this frame. False (and an error line) if unknown.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Builds and activates the scene now (start-up and tests).
  bool LoadSceneImmediately(int buildIndex);
  // Builds the scene over several frames while this one runs, then activates it; null (and an
  // error line) if the scene is unknown.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Keeps a root object (and its children) alive across scene changes.
  void DontDestroyOnLoad(GameObject& object);

  // ---- objects ----
  // A new object under `parent`, or a root in the active scene (in the scene being built while a
  // recipe runs).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destruction takes effect at the end of this frame, or `delay` seconds of scaled time later.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);
  void Destroy(GameObject* object, float delay = 0) {
    if (object) Destroy(*object, delay);
  }

  TemplateRegistry& templates() { return templates_; }
  // Builds the named template at a world pose (under `parent` if given). Null if unknown.
  GameObject* Instantiate(std::string_view templateName, const Vec3& position = Vec3(0.0f),
                          const Quat& rotation = math::kIdentity, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& ref, const Vec3& position = Vec3(0.0f),
                          const Quat& rotation = math::kIdentity, Transform* parent = nullptr) {
    return Instantiate(std::string_view(ref.name), position, rotation, parent);
  }
  // The same, handing back the component of type T on the new root (null, with an error line,
  // if the template builds none).
  template <class T>
  T* Instantiate(std::string_view templateName, const Vec3& position = Vec3(0.0f),
                 const Quat& rotation = math::kIdentity, Transform* parent = nullptr) {
    GameObject* root = Instantiate(templateName, position, rotation, parent);
    if (!root) return nullptr;
    T* component = root->GetComponent<T>();
    if (!component) ReportMissingComponent(templateName, typeid(T).name());
    return component;
  }
  // Builds the template under `parent`, keeping the template's own local pose.
  GameObject* InstantiateUnder(std::string_view templateName, Transform& parent);

  // ---- lookups (active objects only unless said otherwise; active scene before persistent) ----
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The same into `out` (cleared first), so that a caller who keeps the vector allocates nothing
  // once it is large enough (seekers look every frame).
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // By name or by path of names ("Canvas/LevelsPanel/3").
  GameObject* Find(std::string_view path) const;
  // Like Find, but also finds inactive objects (automation and tools).
  GameObject* FindIncludingInactive(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const Scene* scene : loadedScenes()) {
      for (const auto& object : scene->objects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Scene* scene : loadedScenes()) {
      for (const auto& object : scene->objects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* c : object->GetComponents<T>()) out.push_back(c);
      }
    }
    return out;
  }
  // The active scene, then the one of objects that survive scene loads (a fixed pair, so that the
  // lookups that walk them allocate nothing).
  std::array<const Scene*, 2> loadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

  // ---- systems ----
  // The system of type S, created on first use.
  template <class S>
  S& system() {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    if (it != systemIndex_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& created = *owned;
    AddSystem(std::type_index(typeid(S)), std::move(owned));
    return created;
  }
  template <class S>
  S* findSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // ---- building ----
  // While a BuildScope lives, new components wait to wake until the scope closes.
  class BuildScope {
   public:
    explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Counts, for tools and benchmarks.
  size_t frameListSize(Callback c) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;

  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
  };
  // The scene an asynchronous load is building: dormant until it is activated.
  struct StagedScene {
    std::unique_ptr<Scene> scene;
    SceneBuild build;
    std::vector<Ref<Component>> wakes;  // components to wake at activation, in creation order
  };
  struct DelayedDestroy {
    double time;
    Ref<GameObject> object;
    Ref<Component> component;
  };

  void ReportMissingComponent(std::string_view templateName, const char* typeName) const;
  // Lifecycle of components (called by GameObject when activation changes).
  void Wake(Component& c);
  void Sleep(Component& c);
  void OnComponentAttached(Component& c);
  // While building, waking waits for the end of the build.
  void QueueWake(Component& c) { wakeQueue_.emplace_back(&c); }
  void OnObjectDeactivated(GameObject& object);
  void EnqueueStart(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  void EndBuild();

  void FlushStarts();
  void Dispatch(Callback callback);
  void CompactFrameList(size_t slot);
  void RunFixedSteps();
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ForEachInHierarchy(GameObject& object, const std::function<void(GameObject&)>& visit);
  void AdvanceSceneLoads();
  bool AdvanceStagedLoad(PendingLoad& load);
  void OpenStagedScene(int buildIndex);
  void BuildStagedPart();
  void ActivateStagedScene();
  bool IsStaged(const Component& c) const { return staged_ && &c.gameObject().scene() == staged_->scene.get(); }
  void ReplaceActiveScene(int buildIndex);
  // Destroys every object of the active scene, including what its OnDestroy callbacks spawn.
  void CloseActiveScene();
  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  template <class F>
  void ForEachSystem(F&& f) {
    // A hook may create a system (first use of system<S>()): it waits in addedSystems_ until no
    // hook is walking the list, and so takes part from the next hook on.
    ++systemWalks_;
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
    if (--systemWalks_ == 0 && !addedSystems_.empty()) MergeAddedSystems();
  }
  void MergeAddedSystems();

  // Declared first, so that it outlives everything else of the world (the destructor empties it
  // after the scenes and systems are gone).
  std::unique_ptr<RunState> runState_ = std::make_unique<RunState>();
  Time time_;
  double scaledClock_ = 0;  // double clocks: hours of play keep step-exact timing
  double fixedClock_ = 0;
  Application app_;
  RoutineScheduler routines_;
  SceneRegistry sceneRegistry_;
  TemplateRegistry templates_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<StagedScene> staged_;
  Scene* buildTarget_ = nullptr;  // where new root objects go while a dormant scene builds
  Scene* closingScene_ = nullptr;  // the scene being torn down by a scene change: nothing in it wakes

  std::array<std::vector<Component*>, kFrameCallbackCount> frameLists_;
  std::array<int, kFrameCallbackCount> dispatching_{};
  std::array<bool, kFrameCallbackCount> listDirty_{};
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> wakeQueue_;  // components added while building
  int buildDepth_ = 0;

  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<PendingLoad> pendingLoads_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;       // ascending order()
  std::vector<std::unique_ptr<WorldSystem>> addedSystems_;  // created while a hook ran
  int systemWalks_ = 0;
  std::unordered_map<std::type_index, WorldSystem*> systemIndex_;

  std::unique_ptr<Scene> standIn_;  // what activeScene() hands out when there is none
};

}  // namespace eng
