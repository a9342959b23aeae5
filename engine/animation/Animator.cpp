/*
 * Runs an animator controller as one state machine per layer. Bind resolves the controller's names
 * to indices, and Rebind must follow it to size the playback list and load default values. Step
 * then reads root motion, advances the layers while collecting events, starts transitions whose
 * conditions hold, moves the object and delivers the events last. Setters only store parameter
 * values, which take effect when a later Step reads them. The resolved records point into the
 * controller, so `controller_` must stay alive as long as they are used.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimatorMoveReceiver.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

// ---- resolved controller: indices instead of names, computed once per binding ----

struct Animator::Parameter {
  int hash = 0;
  const AnimatorParameter* def = nullptr;
  // The type in `def` decides which of the three values counts; `b` serves both bools and
  // triggers.
  float f = 0;
  int i = 0;
  bool b = false;
};

struct Animator::Transition {
  const AnimatorStateTransition* def = nullptr;
  int destination = -1;
  // Indices into parameters_, in the order of def->conditions. An unknown name gives -1, but also
  // leaves `valid` false, so that index is never used.
  std::vector<int> parameters;  // one per condition
  bool valid = false;
};

struct Animator::State {
  const AnimatorState* def = nullptr;
  int fullHash = 0;
  int shortHash = 0;
  // For these three indices, -1 means that no parameter scales the value, which acts as a factor
  // of 1.
  int speedParameter = -1;
  int velocityParameter = -1;
  int angularParameter = -1;
  std::vector<Transition> transitions;
};

struct Animator::Layer {
  const AnimatorLayer* def = nullptr;
  // Stays -1 for a layer without states, which StepLayer then skips.
  int defaultState = -1;
  std::vector<State> states;
  std::vector<Transition> any;
};

struct Animator::Playback {
  int current = -1;
  float time = 0;        // normalised, counting passes
  bool fresh = true;     // just entered: an event at the entry time still fires
  // -1 when no transition is running; the fields from nextTime to duration matter only while this
  // is set.
  int next = -1;         // destination of the transition under way
  float nextTime = 0;
  bool nextFresh = true;
  float elapsed = 0;     // seconds into the transition
  float duration = 0;    // seconds
  float weight = 1;
};

struct Animator::Event {
  const AnimationEvent* def = nullptr;
};

namespace {

// Normalised times are sums of frame steps; a point reached "exactly" may be a rounding short.
constexpr float kTimeTolerance = 1e-4f;

std::mutex gHashNamesMutex;
// Does no locking itself: callers hold gHashNamesMutex for as long as they use the returned table.
std::unordered_map<int, std::string>& HashNames() {
  static std::unordered_map<int, std::string> names;
  return names;
}

std::string NameOfHash(int hash) {
  std::lock_guard lock(gHashNamesMutex);
  auto it = HashNames().find(hash);
  return it != HashNames().end() ? "'" + it->second + "'" : "with hash " + std::to_string(hash);
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view text) {
  // FNV-1a: stable across runs and platforms, which std::hash is not.
  uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  int result = static_cast<int>(h);
  if (result == 0 && !text.empty()) result = 1;  // 0 means "no state" in state infos
  {
    std::lock_guard lock(gHashNamesMutex);
    auto& names = HashNames();
    // The cap bounds memory when many different names are hashed. Past it hashing works as before,
    // and warnings show the number instead of the name.
    if (names.size() < 100000) names.try_emplace(result, text);  // for readable warnings only
  }
  return result;
}

Animator::Animator() = default;
Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
Animator::~Animator() = default;

int Animator::parameterCount() const { return static_cast<int>(parameters_.size()); }
int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

void Animator::OnEnable() {
  world().system<AnimationSystem>().Add(*this);
  // The reset is put off from disabling to the next enabling, so the old values can still be read
  // while the animator is disabled.
  if (needsRebind_) Rebind();
  needsRebind_ = false;
}

void Animator::OnDisable() {
  world().system<AnimationSystem>().Remove(*this);
  needsRebind_ = !keepAnimatorStateOnDisable;
}

// Setting a controller discards all parameter values and playback positions, even when it is the
// one already in use.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Bind();
  Rebind();
}

// ---------------------------------------------------------------------------------------------
// Binding

void Animator::Bind() {
  // Cleared before the null check, so that without a controller there are no layers or parameters
  // left pointing into the old one.
  parameters_.clear();
  layers_.clear();
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  const std::string where = "Animator controller '" + c.name + "': ";

  for (const AnimatorParameter& def : c.parameters) {
    const int hash = StringToHash(def.name);
    // Looks only among the parameters added so far and compares hashes, so the first declaration
    // wins.
    if (FindParameter(hash)) {
      Log::Error(where + "parameter '" + def.name + "' is declared twice; the second is ignored");
      continue;
    }
    parameters_.push_back({hash, &def});
  }

  // Returns a record even for a faulty transition, marked invalid, so that the mistake is reported
  // once here and skipped while stepping.
  auto resolve = [&](const AnimatorLayer& layerDef, const std::vector<State>& states,
                     const AnimatorStateTransition& def, const std::string& from) {
    Transition t;
    t.def = &def;
    for (int s = 0; s < static_cast<int>(states.size()); ++s) {
      // A destination may be written short or with its layer: both "Run" and "Base.Run" find the
      // state Run of the layer Base.
      if (states[s].def->name == def.destination || layerDef.name + "." + states[s].def->name == def.destination) {
        t.destination = s;
      }
    }
    t.valid = t.destination >= 0;
    if (!t.valid) Log::Error(where + "transition from " + from + " leads to unknown state '" + def.destination + "'");
    for (const AnimatorCondition& cond : def.conditions) {
      const Parameter* p = FindParameter(StringToHash(cond.parameter));
      const bool boolTest = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
      // If and IfNot need a bool or a trigger, and the comparing modes need a float or an int; any
      // other pairing makes the transition invalid.
      const bool fits = p && (boolTest == (p->def->type == AnimatorParameterType::Bool ||
                                           p->def->type == AnimatorParameterType::Trigger));
      if (!fits) {
        Log::Error(where + "transition from " + from + " tests " + (p ? "unsuitable" : "unknown") + " parameter '" +
                   cond.parameter + "'; it never fires");
        t.valid = false;
      }
      // Added even when the condition does not fit, to keep this list parallel to def->conditions.
      t.parameters.push_back(p ? static_cast<int>(p - parameters_.data()) : -1);
    }
    return t;
  };
  auto parameterIndex = [&](const std::string& name) {
    if (name.empty()) return -1;
    const Parameter* p = FindParameter(StringToHash(name));
    if (!p || p->def->type != AnimatorParameterType::Float) {
      Log::Error(where + "'" + name + "' is not a float parameter; ignored");
      return -1;
    }
    return static_cast<int>(p - parameters_.data());
  };

  for (const AnimatorLayer& layerDef : c.layers) {
    Layer& layer = layers_.emplace_back();
    layer.def = &layerDef;
    for (const AnimatorState& stateDef : layerDef.states) {
      State& s = layer.states.emplace_back();
      s.def = &stateDef;
      s.fullHash = StringToHash(layerDef.name + "." + stateDef.name);
      s.shortHash = StringToHash(stateDef.name);
      s.speedParameter = parameterIndex(stateDef.speedParameter);
      s.velocityParameter = parameterIndex(stateDef.rootVelocityParameter);
      s.angularParameter = parameterIndex(stateDef.rootAngularParameter);
    }
    // A second pass, because a transition may lead to a state declared after its own; all the
    // states must exist before destinations are looked up.
    for (State& s : layer.states) {
      for (const AnimatorStateTransition& def : s.def->transitions) {
        s.transitions.push_back(resolve(layerDef, layer.states, def, "'" + s.def->name + "'"));
      }
    }
    for (const AnimatorStateTransition& def : layerDef.anyStateTransitions) {
      layer.any.push_back(resolve(layerDef, layer.states, def, "any state"));
    }
    // The first state is the fallback, kept when no default is named or the named one is not
    // found.
    if (!layer.states.empty()) layer.defaultState = 0;
    if (!layerDef.defaultState.empty()) {
      // FindState can be used already, since the layer is in layers_ and its states have their
      // hashes.
      const int found = FindState(static_cast<int>(layers_.size()) - 1, layerDef.defaultState);
      if (found >= 0) layer.defaultState = found;
      else Log::Error(where + "layer '" + layerDef.name + "' has no default state '" + layerDef.defaultState + "'");
    }
  }
}

void Animator::Rebind() {
  for (Parameter& p : parameters_) {
    p.f = p.def->defaultFloat;
    p.i = p.def->defaultInt;
    p.b = p.def->defaultBool;
  }
  // Keeps one playback entry per layer, the rule that lets a valid layer index be used on both
  // lists.
  playback_.assign(layers_.size(), Playback{});
  for (size_t i = 0; i < layers_.size(); ++i) {
    playback_[i].current = layers_[i].defaultState;
    // The first layer starts at full weight whatever its definition says.
    playback_[i].weight = i == 0 ? 1.0f : layers_[i].def->defaultWeight;
  }
  deltaPosition_ = Vec3(0.0f);
  deltaRotation_ = math::kIdentity;
  velocity_ = Vec3(0.0f);
}

// ---------------------------------------------------------------------------------------------
// Parameters

Animator::Parameter* Animator::FindParameter(int id) {
  // The pointer returned stays valid only until the next Bind, which rebuilds the list.
  for (Parameter& p : parameters_) {
    if (p.hash == id) return &p;
  }
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int id) const {
  return const_cast<Animator*>(this)->FindParameter(id);
}

void Animator::WriteWarning(const std::string& text) const {
  // Parameters are set every frame; one line per mistake is enough to find it (Warn checks).
  const std::string owner = controller_ ? controller_->name : std::string("(none)");
  Log::Warning("Animator on '" + gameObject().name + "' (controller '" + owner + "'): " + text);
}

// Every typed getter and setter goes through here. On a missing or unsuitable parameter it warns
// and returns null, after which setters do nothing and getters return zero or false.
Animator::Parameter* Animator::ParameterFor(int id, AnimatorParameterType type, const char* operation) {
  Parameter* p = FindParameter(id);
  if (!p) {
    Warn("missing", {}, id, [&] {
      return std::string(operation) + ": parameter " + NameOfHash(id) + " does not exist";
    });
    return nullptr;
  }
  // The allowance goes one way: SetBool and GetBool accept a trigger, but SetTrigger and
  // ResetTrigger do not accept a plain bool.
  const bool boolLike = type == AnimatorParameterType::Bool &&
                        (p->def->type == AnimatorParameterType::Bool || p->def->type == AnimatorParameterType::Trigger);
  if (p->def->type != type && !boolLike) {
    Warn("type", {}, id, [&] {
      return std::string(operation) + ": parameter '" + p->def->name + "' is a " + TypeName(p->def->type) +
             ", not a " + TypeName(type);
    });
    return nullptr;
  }
  return p;
}

void Animator::SetFloat(int id, float value) {
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Float, "SetFloat")) {
    p->f = math::Damp(p->f, value, dampTime, deltaTime);
  }
}

float Animator::GetFloat(int id) const {
  // The cast only reaches the shared lookup; nothing is modified through the pointer.
  const Parameter* p = const_cast<Animator*>(this)->ParameterFor(id, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

void Animator::SetInteger(int id, int value) {
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Int, "SetInteger")) p->i = value;
}

int Animator::GetInteger(int id) const {
  const Parameter* p = const_cast<Animator*>(this)->ParameterFor(id, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}

void Animator::SetBool(int id, bool value) {
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}

bool Animator::GetBool(int id) const {
  const Parameter* p = const_cast<Animator*>(this)->ParameterFor(id, AnimatorParameterType::Bool, "GetBool");
  return p && p->b;
}

void Animator::SetTrigger(int id) {
  // The trigger stays set across steps until a transition that tests it starts, or until it is
  // cleared by ResetTrigger, SetBool or a rebind.
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(int id) {
  if (Parameter* p = ParameterFor(id, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}

// ---------------------------------------------------------------------------------------------
// States

bool Animator::ValidLayer(int layer, const char* operation) const {
  if (layer >= 0 && layer < layerCount()) return true;
  Warn("layer", operation, layer, [&] {
    return std::string(operation) + ": no layer " + std::to_string(layer) + " (the controller has " +
           std::to_string(layerCount()) + ")";
  });
  return false;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (layers_[i].def->name == layerName) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer, "GetLayerWeight") ? playback_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Stepping does not look at the weight, so a layer at weight 0 still advances, changes state and
  // fires events.
  if (ValidLayer(layer, "SetLayerWeight")) playback_[layer].weight = math::Clamp01(weight);
}

float Animator::StateSpeed(const State& s) const {
  // Read afresh at each use, so a changed parameter alters the speed of a state that is already
  // playing.
  const float multiplier = s.speedParameter >= 0 ? parameters_[s.speedParameter].f : 1.0f;
  return s.def->speed * multiplier;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, float normalizedTime) const {
  AnimatorStateInfo info;
  // With no such state, as when no transition is running, the caller gets a default info.
  if (state < 0) return info;
  const State& s = layers_[layer].states[state];
  info.fullPathHash = s.fullHash;
  info.shortNameHash = s.shortHash;
  info.normalizedTime = normalizedTime;
  info.length = s.def->length;
  info.speed = StateSpeed(s);
  info.loop = s.def->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
  return InfoOf(layer, playback_[layer].current, playback_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
  return InfoOf(layer, playback_[layer].next, playback_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer, "IsInTransition") && playback_[layer].next >= 0;
}

int Animator::FindState(int layer, std::string_view name) const {
  // The layer index is not checked here; callers must have validated it.
  const Layer& l = layers_[layer];
  const int hash = StringToHash(name);
  for (int s = 0; s < static_cast<int>(l.states.size()); ++s) {
    if (l.states[s].shortHash == hash || l.states[s].fullHash == hash) return s;
  }
  return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!ValidLayer(layer, "Play")) return;
  const int s = FindState(layer, stateName);
  if (s < 0) {
    Warn("play", stateName, 0, [&] { return "Play: no state '" + std::string(stateName) + "'"; });
    return;
  }
  // Replaces the current state outright and drops a running transition. Marking it fresh lets an
  // event placed exactly at the start time fire.
  Playback& p = playback_[layer];
  p.current = s;
  p.time = normalizedTime;
  p.fresh = true;
  p.next = -1;
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  if (!ValidLayer(layer, "CrossFade")) return;
  const int s = FindState(layer, stateName);
  if (s < 0) {
    Warn("crossfade", stateName, 0, [&] { return "CrossFade: no state '" + std::string(stateName) + "'"; });
    return;
  }
  Playback& p = playback_[layer];
  if (p.next >= 0) {  // finish the running blend at once
    p.current = p.next;
    p.time = p.nextTime;
    p.next = -1;
  }
  // The state being faded to starts from its beginning, and a duration of zero or less switches at
  // once.
  BeginTransitionTo(layer, s, seconds, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Stepping

void Animator::Step(float dt) {
  if (!controller_ || playback_.empty() || dt < 0) return;
  // A negative speed counts as zero, which pauses the animator instead of playing it backwards.
  dt *= std::max(0.0f, speed);
  const std::shared_ptr<const AnimatorController> keepAlive = controller_;  // events may rebind

  // Root motion of this step comes from the states as they play during it.
  const Vec3 rootVelocity = RootVelocityOf(0, playback_[0].current, playback_[0].time, false);
  // Read before the layers advance, because StepLayer may switch states and the motion of this
  // step belongs to the state that was playing. Only layer 0 contributes.
  const Vec3 rootAngular = RootVelocityOf(0, playback_[0].current, playback_[0].time, true);

  firedEvents_.clear();
  // Events are only collected here, so that a handler calling Play or SetController cannot change
  // a layer halfway through its step.
  for (int layer = 0; layer < layerCount(); ++layer) StepLayer(layer, dt, firedEvents_);

  // Root velocity is in the object's own space, so its present rotation turns the step into world
  // space before root motion changes that rotation.
  deltaPosition_ = transform().rotation() * (rootVelocity * dt);
  deltaRotation_ = math::Euler(rootAngular * dt);
  velocity_ = dt > 0 ? deltaPosition_ / dt : Vec3(0.0f);
  if (applyRootMotion) ApplyRootMotion(dt);

  for (size_t i = 0; i < firedEvents_.size(); ++i) {
    // Looping by index over a copied entry keeps the loop valid if a handler causes the list to
    // change.
    const Event e = firedEvents_[i];
    // A handler may disable the animator or its object, and the remaining events of this step are
    // then dropped.
    if (!isActiveAndEnabled()) break;
    if (!gameObject().SendMessage(e.def->functionName, e.def->argument)) {
      Warn("event", e.def->functionName, 0,
           [&] { return "animation event '" + e.def->functionName + "' has no receiver"; });
    }
  }
}

Vec3 Animator::RootVelocityOf(int layer, int state, float time, bool angular) const {
  auto of = [&](int s, float t) {
    if (s < 0) return Vec3(0.0f);
    const State& st = layers_[layer].states[s];
    if (!st.def->loop && t >= 1.0f) return Vec3(0.0f);  // a finished clip holds still
    const int scaleParameter = angular ? st.angularParameter : st.velocityParameter;
    const float scale = scaleParameter >= 0 ? parameters_[scaleParameter].f : 1.0f;
    // The factors multiply: a velocity of 2 with a parameter of 0.5 and a state speed of 1.5 moves
    // 1.5 units per second.
    return (angular ? st.def->rootAngularVelocity : st.def->rootVelocity) * scale * StateSpeed(st);
  };
  const Playback& p = playback_[layer];
  Vec3 v = of(state, time);
  // During a transition the two velocities are mixed by progress: 0.1 s into a 0.4 s blend, a
  // quarter comes from the destination.
  if (p.next >= 0 && p.duration > 0) v = math::Lerp(v, of(p.next, p.nextTime), p.elapsed / p.duration);
  return v;
}

void Animator::ApplyRootMotion(float dt) {
  // Motion goes to the first taker: a receiver on the object, then the physics hook if it reports
  // a move, and otherwise the transform.
  if (auto* receiver = gameObject().GetComponent<IAnimatorMoveReceiver>()) {
    receiver->OnAnimatorMove(*this);
    return;
  }
  if (AnimationSystem* system = world().findSystem<AnimationSystem>(); system && system->moveBody) {
    if (system->moveBody(*this)) return;
  }
  // A still clip leaves the pose untouched (no world-to-local round trips for a seated child).
  if (deltaPosition_ == Vec3(0.0f) && deltaRotation_ == math::kIdentity) return;
  Transform& t = transform();
  t.SetPosition(t.position() + deltaPosition_);
  // The turn is in local space and so is multiplied on the right, whereas the position step above
  // is already in world space.
  t.SetRotation(t.rotation() * deltaRotation_);
}

void Animator::StepLayer(int layer, float dt, std::vector<Event>& events) {
  Playback& p = playback_[layer];
  if (p.current < 0) return;
  // Kept so that exit times can be tested against the stretch of time covered by this step.
  const float from = p.time;
  // The outgoing state keeps playing during a transition, so its events fire alongside those of
  // the destination.
  AdvanceState(layer, p.current, p.time, p.fresh, dt, events);
  if (p.next >= 0) {
    AdvanceState(layer, p.next, p.nextTime, p.nextFresh, dt, events);
    p.elapsed += dt;
    // The small margin stops rounding in the summed frame times from costing an extra step. The
    // destination has been advancing all along, so it takes over at its own time.
    if (p.elapsed >= p.duration - 1e-5f) {
      p.current = p.next;
      p.time = p.nextTime;
      p.fresh = p.nextFresh;
      p.next = -1;
    }
    return;  // transitions do not interrupt each other
  }
  TryTransitions(layer, from, p.time);
}

void Animator::AdvanceState(int layer, int state, float& time, bool& fresh, float dt, std::vector<Event>& events) {
  const State& s = layers_[layer].states[state];
  const float before = time;
  // Seconds become passes of the clip: 0.1 s at speed 1 in a 2 s clip adds 0.05. The lower bound
  // on the length prevents a division by zero.
  time += dt * StateSpeed(s) / std::max(s.def->length, 1e-4f);
  // Each event fires once for every pass of the clip that crosses its time during this step.
  for (const AnimationEvent& e : s.def->events) {
    const float at = math::Clamp01(e.normalizedTime);
    // `first` and `last` number the passes whose event time was crossed. For an event at 0.5, a
    // step from 1.4 to 1.6 gives 1 for both, so it fires once. On entry at 0 an event at 0 gives
    // first = 0 and fires; once no longer fresh it gives 1, so it does not repeat.
    int first = fresh ? static_cast<int>(std::ceil(before - at - kTimeTolerance))
                      : static_cast<int>(std::floor(before - at + kTimeTolerance)) + 1;
    int last = static_cast<int>(std::floor(time - at + kTimeTolerance));
    first = std::max(first, 0);
    // A clip that does not loop has only pass 0, though its time goes on growing past 1.
    if (!s.def->loop) last = std::min(last, 0);
    for (int pass = first; pass <= last; ++pass) events.push_back({&e});
  }
  fresh = false;
}

bool Animator::TryTransitions(int layer, float from, float to) {
  Layer& l = layers_[layer];
  const int current = playback_[layer].current;
  // Transitions from any state are tried before the state's own, without regard to exit time.
  // Within each list the first that qualifies wins, so declaration order is priority.
  for (const Transition& t : l.any) {
    // Without this check a condition that stays true would restart the current state again and
    // again.
    if (!t.valid || (t.destination == current && !t.def->canTransitionToSelf)) continue;
    if (!ConditionsHold(t)) continue;
    StartTransition(layer, t);
    return true;
  }
  for (const Transition& t : l.states[current].transitions) {
    if (!t.valid) continue;
    if (t.def->hasExitTime && !ExitTimeReached(t, from, to)) continue;
    if (!ConditionsHold(t)) continue;
    StartTransition(layer, t);
    return true;
  }
  return false;
}

bool Animator::ConditionsHold(const Transition& t) const {
  // All conditions must hold, and an empty list holds at once, which lets a transition depend on
  // exit time alone.
  for (size_t c = 0; c < t.def->conditions.size(); ++c) {
    const AnimatorCondition& cond = t.def->conditions[c];
    // The index is usable because callers pass only valid transitions, for which Bind found every
    // parameter.
    const Parameter& p = parameters_[t.parameters[c]];
    const float value = p.def->type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    bool holds = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If: holds = p.b; break;
      case AnimatorConditionMode::IfNot: holds = !p.b; break;
      case AnimatorConditionMode::Greater: holds = value > cond.threshold; break;
      case AnimatorConditionMode::Less: holds = value < cond.threshold; break;
      case AnimatorConditionMode::Equals: holds = value == cond.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = value != cond.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const Transition& t, float from, float to) const {
  const float exit = t.def->exitTime;
  // From 1 upwards the exit time counts from entry and stays reached: 2.5 means after two and a
  // half passes, and conditions may come true later.
  if (exit >= 1.0f) return to + kTimeTolerance >= exit;
  // Below 1 the exit point comes round again on every pass.
  const int first = std::max(0, static_cast<int>(std::floor(from - exit + kTimeTolerance)) + 1);
  // With an exit at 0.75, a step from 0.7 to 0.8 gives first = 0 and succeeds. From 0.8 to 0.9
  // first is 1, so a transition whose conditions were not met in time waits for 1.75.
  return static_cast<int>(std::floor(to - exit + kTimeTolerance)) >= first;
}

void Animator::StartTransition(int layer, const Transition& t) {
  // Only the triggers tested by the chosen transition are cleared; others stay set for later
  // steps.
  for (size_t c = 0; c < t.def->conditions.size(); ++c) {
    Parameter& p = parameters_[t.parameters[c]];
    if (p.def->type == AnimatorParameterType::Trigger) p.b = false;  // a trigger fires one transition
  }
  const State& source = layers_[layer].states[playback_[layer].current];
  // A duration that is not fixed is a share of the source clip: 0.25 of a 2 s clip blends for 0.5
  // s.
  const float seconds = t.def->hasFixedDuration ? t.def->duration : t.def->duration * source.def->length;
  BeginTransitionTo(layer, t.destination, seconds, t.def->offset);
}

void Animator::BeginTransitionTo(int layer, int destination, float seconds, float offset) {
  Playback& p = playback_[layer];
  // With no blend time the destination becomes current at once, so `duration` is above zero
  // whenever a transition is running.
  if (seconds <= 0) {
    p.current = destination;
    p.time = offset;
    p.fresh = true;
    p.next = -1;
    return;
  }
  p.next = destination;
  p.nextTime = offset;
  // Lets an event placed exactly at the offset fire on the first step of the blend.
  p.nextFresh = true;
  p.elapsed = 0;
  p.duration = seconds;
}

}  // namespace eng
