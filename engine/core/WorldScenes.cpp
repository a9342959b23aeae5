#include "engine/core/World.h"

#include <algorithm>

#include "engine/services/Log.h"

// Scenes: plain, immediate and asynchronous (staged) loads, and objects that survive them.

namespace eng {

namespace {
// Share of an asynchronous load's work that opening the dormant scene stands for; the recipe's
// parts make up the rest.
constexpr float kOpeningShare = 0.1f;
// Progress of a load whose scene is built but not yet active.
constexpr float kLoadedProgress = 0.9f;

float LoadProgress(float built) { return kLoadedProgress * (kOpeningShare + (1 - kOpeningShare) * built); }
}  // namespace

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

}  // namespace eng
