#pragma once
// Plays an AnimatorController on its object: holds the parameter values, the current state (and
// the transition under way) of every layer, applies root motion and calls animation events.
// Stepped once per frame by the AnimationSystem, after the frame's updates.
//
// Parameters are set and read by name or by hash (StringToHash); a name the controller does not
// have, or a parameter of another type, logs one warning and reads as 0 / false. Triggers stay set
// until a transition that tests them fires, which consumes them.
//
// Root motion (applyRootMotion on): layer 0's state moves the object by its velocity and turn
// rate, blended across a transition. A component on the object implementing
// IAnimatorMoveReceiver takes the motion instead; otherwise the AnimationSystem's body hook
// (physics) may; otherwise the transform moves.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class AnimatorController;
struct AnimatorParameter;
struct AnimatorState;
struct AnimatorStateTransition;
struct AnimationEvent;
enum class AnimatorParameterType;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void OnEnable() override;
  void OnDisable() override;

  // Same text, same hash, in every run. Never 0 for a non-empty text.
  static int StringToHash(std::string_view text);

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Binds a controller: parameters take their defaults, layers their default states.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Back to the defaults of the bound controller.
  void Rebind();

  bool applyRootMotion = false;
  float speed = 1.0f;  // multiplies every state's playback and every transition
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Without it, the animator starts over (defaults) when re-enabled or its object re-activated.
  bool keepAnimatorStateOnDisable = false;

  // ---- parameters ----
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  // Moves the parameter towards `value` with a damping time (math::Damp): 0 sets it at once, a
  // very large time holds it.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool HasParameter(int id) const { return FindParameter(id) != nullptr; }
  int parameterCount() const;

  // ---- states ----
  int layerCount() const;
  // -1 when the controller has no such layer.
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a layer is moving to; all zero when it is not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // Jumps to a state (state name or full name) at once, ending any transition.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // Starts a transition of `seconds` to a state.
  void CrossFade(std::string_view stateName, float seconds, int layer = 0);

  // ---- root motion of the last step ----
  const Vec3& deltaPosition() const { return deltaPosition_; }  // world space
  const Quat& deltaRotation() const { return deltaRotation_; }  // to be applied after the rotation
  const Vec3& velocity() const { return velocity_; }            // world units per second

  // Advances the animator by `dt` seconds of its clock (the AnimationSystem calls this).
  void Step(float dt);

 private:
  struct Parameter;
  struct Transition;
  struct State;
  struct Layer;
  struct Playback;
  struct Event;

  void Bind();
  Parameter* FindParameter(int id);
  const Parameter* FindParameter(int id) const;
  Parameter* ParameterFor(int id, AnimatorParameterType type, const char* operation);
  // One line per mistake: the key (what kind of mistake, about which name or number) is looked up
  // before the text is built, so a mistake repeated every frame costs no allocation after its line.
  template <class MakeText>
  void Warn(std::string_view kind, std::string_view subject, int number, MakeText&& makeText) const {
    if (warned_.find(WarningKeyView{kind, subject, number}) != warned_.end()) return;
    warned_.emplace(std::string(kind), std::string(subject), number);
    WriteWarning(makeText());
  }
  void WriteWarning(const std::string& text) const;
  bool ValidLayer(int layer, const char* operation) const;
  AnimatorStateInfo InfoOf(int layer, int state, float normalizedTime) const;
  int FindState(int layer, std::string_view name) const;

  void StepLayer(int index, float dt, std::vector<Event>& events);
  void AdvanceState(int layer, int state, float& time, bool& fresh, float dt, std::vector<Event>& events);
  bool TryTransitions(int layer, float from, float to);
  bool ConditionsHold(const Transition& t) const;
  bool ExitTimeReached(const Transition& t, float from, float to) const;
  void StartTransition(int layer, const Transition& t);
  void BeginTransitionTo(int layer, int destination, float seconds, float offset);
  Vec3 RootVelocityOf(int layer, int state, float time, bool angular) const;
  void ApplyRootMotion(float dt);
  float StateSpeed(const State& s) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
  std::vector<Playback> playback_;
  std::vector<Event> firedEvents_;  // the events of the step being run; kept for its capacity
  Vec3 deltaPosition_{0.0f};
  Quat deltaRotation_{1, 0, 0, 0};
  Vec3 velocity_{0.0f};
  bool needsRebind_ = false;
  using WarningKey = std::tuple<std::string, std::string, int>;
  using WarningKeyView = std::tuple<std::string_view, std::string_view, int>;
  struct WarningKeyOrder {
    using is_transparent = void;
    static WarningKeyView View(const WarningKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
    static const WarningKeyView& View(const WarningKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
  };
  mutable std::set<WarningKey, WarningKeyOrder> warned_;
};

}  // namespace eng
