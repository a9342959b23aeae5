#pragma once
// A scene recipe that builds its scene in parts, so that an asynchronous load can spread the work
// over several frames and report how far it is. Written as a coroutine that yields, after each
// part, the fraction of the scene that is built (0..1); locals live on from part to part:
//
//   eng::SceneBuild BuildLevel(eng::Scene& scene) {
//     eng::GameObject& hud = BuildHud(scene);
//     co_yield 0.2f;
//     BuildGround(scene);
//     co_yield 0.6f;
//     BuildEnemies(scene, hud);
//   }
//
// Write part recipes as free functions: a lambda coroutine would outlive its captures.
// A plain loading (LoadScene, LoadSceneImmediately) runs every part at once; LoadSceneAsync runs
// one part per frame into a dormant scene (see World.h).

#include <coroutine>
#include <utility>

namespace eng {

class SceneBuild {
 public:
  struct promise_type {
    float built = 0;  // fraction reported by the last part, 0..1

    SceneBuild get_return_object() { return SceneBuild(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float fraction) noexcept {
      built = fraction;
      return {};
    }
    void return_void() noexcept {}
    // A part that throws ends the build there: the scene keeps what was built, with an error line.
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  SceneBuild() = default;
  explicit SceneBuild(Handle h) : handle_(h) {}
  SceneBuild(SceneBuild&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  SceneBuild& operator=(SceneBuild&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;
  ~SceneBuild() { Reset(); }

  // Runs the next part; nothing once the build is finished.
  void BuildNextPart();
  // Runs every part that is left.
  void BuildRest() {
    while (!finished()) BuildNextPart();
  }
  // True once the last part has run (and for an empty build).
  bool finished() const { return !handle_ || handle_.done(); }
  // How much of the scene is built, 0..1; 1 once finished.
  float built() const;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace eng
