#pragma once
// The running game: scenes, clocks, the frame, destruction, lookups, templates and systems.
//
// The frame (World::Step), in this order:
//   1. Clocks advance: unscaled by the real frame time; scaled by min(real, maximumDeltaTime) x
//      timeScale.
//   2. Systems: BeginFrame (input devices, automation).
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
//  12. A requested scene change: the old scene's objects are destroyed as in 11 and the new one
//      built; its components wake (Awake, then OnEnable, object by object) at once and Start
//      before the next frame's first update.
//  13. Systems: EndFrame; the frame count goes up.
//
// Waking: a component on an active object gets Awake then (if enabled) OnEnable when it is added,
// or when its object first becomes active. While a scene or template is being built, waking
// waits until the whole hierarchy exists. Start runs once, before the component's first update
// of any kind, including for components added in the middle of a frame.
// Structural changes during a callback pass are safe: new components join the lists after the
// pass; destruction is deferred to step 11.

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
#include "engine/core/Scene.h"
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

  // Runs one frame that took `realDeltaSeconds` of real time.
  void Step(double realDeltaSeconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Application& app() { return app_; }
  RoutineScheduler& routines() { return routines_; }

  // ---- scenes ----
  SceneRegistry& sceneRegistry() { return sceneRegistry_; }
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  // Requests a scene change at the end of this frame. False (and an error line) if unknown.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Builds and activates the scene now (start-up and tests).
  bool LoadSceneImmediately(int buildIndex);
  // Loads over several frames; null (and an error line) if the scene is unknown.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Keeps a root object (and its children) alive across scene changes.
  void DontDestroyOnLoad(GameObject& object);

  // ---- objects ----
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
  // Builds the template under `parent`, keeping the template's own local pose.
  GameObject* InstantiateUnder(std::string_view templateName, Transform& parent);

  // ---- lookups (active objects only unless said otherwise; active scene before persistent) ----
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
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
  std::vector<const Scene*> loadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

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
  struct DelayedDestroy {
    double time;
    Ref<GameObject> object;
    Ref<Component> component;
  };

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
  void RunFixedSteps();
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ForEachInHierarchy(GameObject& object, const std::function<void(GameObject&)>& visit);
  void AdvanceSceneLoads();
  void ReplaceActiveScene(int buildIndex);
  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  template <class F>
  void ForEachSystem(F&& f) {
    // A hook may create a system (first use of system<S>()), which reorders systems_: walk a copy.
    std::vector<WorldSystem*> snapshot;
    snapshot.reserve(systems_.size());
    for (const auto& s : systems_) snapshot.push_back(s.get());
    for (WorldSystem* s : snapshot) f(*s);
  }

  Time time_;
  double scaledClock_ = 0;  // double clocks: hours of play keep step-exact timing
  double fixedClock_ = 0;
  Application app_;
  RoutineScheduler routines_;
  SceneRegistry sceneRegistry_;
  TemplateRegistry templates_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;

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

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, WorldSystem*> systemIndex_;

  World* previousCurrent_ = nullptr;
};

}  // namespace eng
