#pragma once
// Base of a scene component that exists once per run: the first copy to wake registers itself
// and survives scene changes; any later copy destroys its own object at creation. The
// registration is kept in the world's run state, so each world has its own.
// T is the derived component type and provides `static constexpr std::string_view kTypeName`.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace game {

namespace detail {
// Instance ids for the wake line: a counter of the run, so headless runs log the same numbers
// every time.
int NextSingletonInstanceId();
}  // namespace detail

template <class T>
class MonoSingleton : public eng::Component {
 public:
  // False lets a copy live next to the registered one (it then neither registers nor survives loads).
  bool global = true;

  // The registered instance; when there is none, the first T in the loaded scenes (or null).
  static T* Instance() {
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    eng::Ref<T>& instance = world->runState().Get<Registration>().instance;
    if (!instance) instance = world->FindObjectOfType<T>();
    return instance.get();
  }

  // The creation handler.
  void Awake() override {
    eng::Log::Warning(std::string(T::kTypeName) + "[" + std::to_string(instanceId_) + "] Awake");
    if (global) {
      eng::Ref<T>& instance = world().runState().template Get<Registration>().instance;
      if (instance && instance.get() != static_cast<T*>(this)) {
        world().Destroy(gameObject());
        return;
      }
      world().DontDestroyOnLoad(gameObject());
      instance = static_cast<T*>(this);
    }
    OnStart();
  }
  virtual void OnStart() {}

  void OnDestroy() override { applicationIsQuitting = true; }

  static bool applicationIsQuitting;  // set once any instance has been destroyed; read by nobody

 protected:
  MonoSingleton() : instanceId_(detail::NextSingletonInstanceId()) {}

 private:
  // The run's registered instance, held weakly: it reads as empty once the instance is destroyed.
  struct Registration {
    eng::Ref<T> instance;
  };
  int instanceId_;
};

template <class T>
inline bool MonoSingleton<T>::applicationIsQuitting = false;

}  // namespace game
