#pragma once
// An animator state machine as content: parameters, layers, states and transitions. One
// controller is shared by every animator that uses it (hold it in a shared_ptr<const>).
//
// Names: a state's full name is "<layer name>.<state name>" ("Base Layer.Active",
// "Locomotion.WalkRun"); its short name is the state name alone. Transitions name their
// destination by the state name within the same layer.
//
// A state stands for a clip of `length` seconds. Headless, a clip is what it does to the game:
// its root motion (a velocity and turn rate in the object's own axes, applied while the animator's
// root motion is on) and its events (operations called by name on the object at a normalised time).
//
// Building, in a recipe:
//     auto droid = std::make_shared<AnimatorController>("DroidBrain");
//     droid->AddParameter("active", AnimatorParameterType::Bool);
//     AnimatorLayer& base = droid->AddLayer("Base Layer");
//     base.AddState("Inactive").AddTransition("Active").When(AnimatorConditionMode::If, "active").Duration(1.5f);
// References returned by Add... stay valid while the controller lives (states are kept in a deque);
// a transition's reference only until the next transition is added to the same state.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/math/Math.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int
// (floats compare exactly, which content should avoid).
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string destination;                   // state name in the same layer
  std::vector<AnimatorCondition> conditions; // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  float exitTime = 0.75f;       // normalised time of the source state (below 1: tested every loop)
  float duration = 0.25f;       // seconds, or a fraction of the source's length without fixed duration
  bool hasFixedDuration = true;
  float offset = 0;             // normalised time at which the destination starts
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  AnimatorStateTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorStateTransition& Duration(float seconds) {
    duration = seconds;
    hasFixedDuration = true;
    return *this;
  }
  AnimatorStateTransition& Offset(float normalized) {
    offset = normalized;
    return *this;
  }
};

// An operation called by name on the animator's object when a state's clip passes `normalizedTime`
// (0..1), once per pass of the clip.
struct AnimationEvent {
  float normalizedTime = 0;
  std::string functionName;
  MessageArg argument;  // empty: the operation takes no argument
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;            // seconds of its clip at speed 1
  float speed = 1.0f;
  std::string speedParameter;     // optional float parameter multiplying `speed`
  bool loop = true;               // a clip that does not loop holds its last pose
  Vec3 rootVelocity{0.0f};        // root motion: units per second in the object's own axes
  Vec3 rootAngularVelocity{0.0f}; // degrees per second about the object's own x, y, z
  std::string rootVelocityParameter;  // optional float parameter scaling rootVelocity
  std::string rootAngularParameter;   // optional float parameter scaling rootAngularVelocity
  std::vector<AnimationEvent> events;
  std::vector<AnimatorStateTransition> transitions;

  AnimatorStateTransition& AddTransition(std::string destinationState) {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.destination = std::move(destinationState);
    return t;
  }
  AnimatorState& AddEvent(float normalizedTime, std::string functionName, MessageArg argument = {}) {
    events.push_back({normalizedTime, std::move(functionName), std::move(argument)});
    return *this;
  }
  AnimatorState& Length(float seconds) {
    length = seconds;
    return *this;
  }
  AnimatorState& Loop(bool value) {
    loop = value;
    return *this;
  }
  AnimatorState& RootMotion(const Vec3& velocity, const Vec3& angularVelocity = Vec3(0.0f)) {
    rootVelocity = velocity;
    rootAngularVelocity = angularVelocity;
    return *this;
  }
};

struct AnimatorLayer {
  std::string name;
  std::deque<AnimatorState> states;
  std::string defaultState;       // empty: the first state
  std::vector<AnimatorStateTransition> anyStateTransitions;  // tested before the current state's
  float defaultWeight = 1.0f;

  AnimatorState& AddState(std::string stateName, float length = 1.0f) {
    AnimatorState& s = states.emplace_back();
    s.name = std::move(stateName);
    s.length = length;
    return s;
  }
  AnimatorStateTransition& AddAnyStateTransition(std::string destinationState) {
    AnimatorStateTransition& t = anyStateTransitions.emplace_back();
    t.destination = std::move(destinationState);
    return t;
  }
  AnimatorState* FindState(std::string_view stateName);
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string controllerName = "") : name(std::move(controllerName)) {}

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::deque<AnimatorLayer> layers;

  AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
  AnimatorLayer& AddLayer(std::string layerName);
  AnimatorLayer* FindLayer(std::string_view layerName);
};

}  // namespace eng
