/*
 * Turns device input into keys, axes and buttons that stay steady for a frame. Key, mouse
 * movement, scroll and touch events are collected as they arrive, and BeginFrame publishes them.
 * Its order matters: keys, movement and touches come first, because the axes and then the buttons
 * are computed from them. Axes and buttons follow a table of definitions in which one name may
 * occur several times, and values fed by name from outside are combined with it.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr int kMouseButtons = 7;
constexpr float kInstant = 1e9f;  // units per second that reach any value within one frame

int Index(KeyCode key) { return static_cast<int>(key); }

// Compares by magnitude and keeps the sign; on a tie the first wins, so Larger(1, -1) is 1.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

Input::Input(World& world) : world_(world) { SetAxes(DefaultAxes()); }

Input& Input::Of(World& world) { return world.system<Input>(); }

void Input::BeginFrame(World& world) {
  UpdateKeys();
  // Movement summed since the last frame is handed over and the sum restarted, so each event
  // counts in one frame only.
  mouseDelta_ = pendingMouseDelta_;
  pendingMouseDelta_ = Vec2(0);
  scrollDelta_ = pendingScroll_;
  pendingScroll_ = 0;
  touches_ = pendingTouches_;
  // A finger that lifted is reported once; the next frame it is gone.
  std::erase_if(pendingTouches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // Until SetTouches is called again the remaining fingers count as resting, so Began is not
  // reported a second time.
  for (Touch& t : pendingTouches_) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  UpdateAxes(world.time().unscaledDeltaTime);
  UpdateButtons();
}

// ---------------------------------------------------------------------------------------------
// The table

void Input::SetAxes(std::vector<InputAxisDefinition> axes) {
  // definitions_, definitionKeys_ and axisStates_ run in parallel by index, and byName_ holds
  // those indices, so all four have to be rebuilt together.
  definitions_ = std::move(axes);
  definitionKeys_.clear();
  byName_.clear();
  axisStates_.assign(definitions_.size(), AxisState{});
  for (size_t i = 0; i < definitions_.size(); ++i) {
    const InputAxisDefinition& d = definitions_[i];
    // Empty and unknown names stay at code 0, which Flag reads as not pressed. Slots 0 and 2 hold
    // the positive keys, 1 and 3 the negative ones.
    std::array<KeyCode, 4> keys{};
    const std::string* names[4] = {&d.positiveButton, &d.negativeButton, &d.altPositiveButton, &d.altNegativeButton};
    for (int k = 0; k < 4; ++k) {
      if (names[k]->empty()) continue;
      if (auto key = KeyCodeFromName(*names[k])) {
        keys[k] = *key;
      } else {
        Log::Error("Input table: axis \"" + d.name + "\" names an unknown key \"" + *names[k] + "\"; it is ignored");
      }
    }
    definitionKeys_.push_back(keys);
    byName_[d.name].push_back(i);
    // A name that already has an entry keeps its button state when the table is replaced.
    buttons_.try_emplace(d.name);
  }
}

std::vector<InputAxisDefinition> Input::DefaultAxes() {
  using Type = InputAxisDefinition::Type;
  auto keys = [](std::string name, std::string pos, std::string neg, std::string altPos, std::string altNeg) {
    InputAxisDefinition d;
    d.name = std::move(name);
    d.positiveButton = std::move(pos);
    d.negativeButton = std::move(neg);
    d.altPositiveButton = std::move(altPos);
    d.altNegativeButton = std::move(altNeg);
    return d;
  };
  auto button = [&](std::string name, std::string pos, std::string altPos) {
    InputAxisDefinition d = keys(std::move(name), std::move(pos), "", std::move(altPos), "");
    // A rate of 1000 per second takes the value from 0 to 1 in a millisecond, so GetAxis on a
    // button behaves almost like on and off.
    d.gravity = 1000;
    d.sensitivity = 1000;
    return d;
  };
  auto analog = [](std::string name, Type type, int axis, float sensitivity, float dead) {
    InputAxisDefinition d;
    d.name = std::move(name);
    d.type = type;
    d.axis = axis;
    d.sensitivity = sensitivity;
    // Has no effect on these types, since UpdateAxes ramps only key axes.
    d.gravity = 0;
    d.dead = dead;
    return d;
  };

  // Keyboard and joystick each define Horizontal and Vertical below; GetAxis takes whichever is
  // pushed further.
  InputAxisDefinition horizontal = keys("Horizontal", "right", "left", "d", "a");
  horizontal.snap = true;
  InputAxisDefinition vertical = keys("Vertical", "up", "down", "w", "s");
  vertical.snap = true;
  return {
      horizontal,
      vertical,
      button("Fire1", "left ctrl", "mouse 0"),
      button("Fire2", "left alt", "mouse 1"),
      button("Fire3", "left shift", "mouse 2"),
      button("Jump", "space", ""),
      analog("Mouse X", Type::MouseMovement, 0, 0.1f, 0),
      analog("Mouse Y", Type::MouseMovement, 1, 0.1f, 0),
      analog("Mouse ScrollWheel", Type::MouseMovement, 2, 0.1f, 0),
      analog("Horizontal", Type::JoystickAxis, 0, 1, 0.19f),
      analog("Vertical", Type::JoystickAxis, 1, 1, 0.19f),
      button("Fire1", "joystick button 0", ""),
      button("Fire2", "joystick button 1", ""),
      button("Fire3", "joystick button 2", ""),
      button("Jump", "joystick button 3", ""),
      button("Submit", "return", "joystick button 0"),
      button("Submit", "keypad enter", "space"),
      button("Cancel", "escape", "joystick button 1"),
  };
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse

bool Input::Flag(const KeyFlags& flags, KeyCode key) {
  // Code 0 marks an empty slot and is rejected, so callers can pass unfilled definition keys
  // without checking them.
  const int i = Index(key);
  return i > 0 && i < kKeyCodeCount && flags[i];
}

// held_ still has the last frame's state and fed_ the latest one. The since flags catch what
// comparing the two misses: a key tapped and released between frames has was and now both false,
// yet reads as down and up in this frame.
void Input::UpdateKeys() {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const bool was = held_[i];
    const bool now = fed_[i];
    down_[i] = (now && !was) || pressedSince_[i];
    up_[i] = (!now && was) || releasedSince_[i];
    held_[i] = now;
  }
  // Cleared only after the loop has used them, so a latched edge shows in a single frame.
  pressedSince_.fill(false);
  releasedSince_.fill(false);
}

// An unknown name is logged once, since polling it every frame would flood the log. The "key:"
// prefix keeps these entries apart from the "axis:" ones that NameKnown puts in the same set.
static std::optional<KeyCode> NamedKey(std::string_view name, std::unordered_set<std::string>& reported) {
  auto key = KeyCodeFromName(name);
  if (!key && reported.insert("key:" + std::string(name)).second) {
    Log::Error("Input: \"" + std::string(name) + "\" is not a key name; it reads as not pressed");
  }
  return key;
}

bool Input::GetKey(std::string_view name) const {
  auto key = NamedKey(name, reportedUnknown_);
  return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) const {
  auto key = NamedKey(name, reportedUnknown_);
  return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) const {
  auto key = NamedKey(name, reportedUnknown_);
  return key && GetKeyUp(*key);
}

// Mouse buttons count too, because SetMouseButton feeds them through SetKey.
bool Input::anyKey() const {
  for (bool h : held_) {
    if (h) return true;
  }
  return false;
}

bool Input::anyKeyDown() const {
  for (bool d : down_) {
    if (d) return true;
  }
  return false;
}

bool Input::GetMouseButton(int button) const {
  // The range is checked first, so MouseButtonKey is asked only for buttons 0 to 6.
  return button >= 0 && button < kMouseButtons && Held(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && GetKeyUp(MouseButtonKey(button));
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: there is no touch " + std::to_string(index) + " (touchCount is " +
               std::to_string(touchCount()) + ")");
    // A bad index yields a touch that has already ended, so a caller that carries on does not take
    // it for a finger on the screen.
    Touch none;
    none.phase = TouchPhase::Ended;
    return none;
  }
  return touches_[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// Axes and buttons

float Input::DeviceValue(const InputAxisDefinition& d, const AxisState& s, bool raw) const {
  const float v = raw ? s.raw : s.value;
  return d.invert ? -v : v;
}

void Input::UpdateAxes(float dt) {
  using Type = InputAxisDefinition::Type;
  for (size_t i = 0; i < definitions_.size(); ++i) {
    const InputAxisDefinition& d = definitions_[i];
    const auto& keys = definitionKeys_[i];
    AxisState& s = axisStates_[i];
    switch (d.type) {
      case Type::KeyOrMouseButton: {
        const bool positive = Held(keys[0]) || Held(keys[2]);
        const bool negative = Held(keys[1]) || Held(keys[3]);
        // Opposite keys held together cancel to 0, and the axis then falls back at the gravity
        // rate.
        const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
        s.raw = target;
        s.held = positive;
        // On a reversal the old value is dropped: at 0.6 with only the opposite key held, the axis
        // starts from 0 instead of first working its way back.
        if (d.snap && target != 0 && s.value != 0 && (target > 0) != (s.value > 0)) s.value = 0;
        // Sensitivity drives the axis towards a pressed key and gravity back to rest; zero or less
        // means at once. With a sensitivity of 3 and frames of 1/60 second the value climbs 0.05 a
        // frame and reaches 1 after 20.
        const float rate = target != 0 ? (d.sensitivity > 0 ? d.sensitivity : kInstant)
                                       : (d.gravity > 0 ? d.gravity : kInstant);
        s.value = math::MoveTowards(s.value, target, rate * dt);
        break;
      }
      case Type::MouseMovement: {
        const float delta = d.axis == 0 ? mouseDelta_.x : d.axis == 1 ? mouseDelta_.y : scrollDelta_;
        // Not scaled by dt, because the delta is already one frame's movement: 20 pixels at a
        // sensitivity of 0.1 read 2.
        s.raw = s.value = delta * d.sensitivity;
        s.held = false;
        break;
      }
      case Type::JoystickAxis: {
        const float v = d.axis >= 0 && d.axis < kJoystickAxisCount ? joystick_[static_cast<size_t>(d.axis)] : 0.0f;
        // Kept below 1 so that the division by 1 - dead stays finite.
        const float dead = math::Clamp(d.dead, 0.0f, 0.999f);
        // What lies beyond the dead zone is rescaled, so the value grows from 0 without a jump:
        // with dead = 0.19 a stick at 0.595 gives 0.405 / 0.81 = 0.5.
        const float magnitude = std::fabs(v) < dead ? 0.0f : (std::fabs(v) - dead) / (1 - dead);
        s.raw = s.value = math::Clamp(std::copysign(magnitude, v), -1.0f, 1.0f) * d.sensitivity;
        s.held = Held(keys[0]) || Held(keys[2]);
        break;
      }
    }
  }
}

void Input::UpdateButtons() {
  for (auto& [name, edge] : buttons_) {
    // EvaluateButtons compares against this copy. It is taken here, once a frame, so that
    // evaluating again cannot overwrite it and lose an edge.
    edge.heldLastFrame = edge.held;
    edge.down = edge.up = false;
  }
  EvaluateButtons();
}

// Safe to run again within a frame: edges only accumulate, against the state of the last frame.
void Input::EvaluateButtons() {
  for (auto& [name, edge] : buttons_) {
    bool held = false, pressed = false, released = false;
    if (auto it = byName_.find(name); it != byName_.end()) {
      for (size_t i : it->second) {
        const auto& keys = definitionKeys_[i];
        // Only the positive keys work as a button; the negative ones just move the axis.
        held = held || Held(keys[0]) || Held(keys[2]);
        // Key edges count by themselves, so a tap shorter than a frame registers, and so does a
        // second key pressed while the first is held.
        pressed = pressed || GetKeyDown(keys[0]) || GetKeyDown(keys[2]);
        released = released || GetKeyUp(keys[0]) || GetKeyUp(keys[2]);
      }
    }
    if (auto it = externalButtons_.find(name); it != externalButtons_.end()) {
      ExternalButton& ext = it->second;
      held = held || ext.held;
      pressed = pressed || ext.pressedSince;
      released = released || ext.releasedSince;
      // The edges pass into edge just below; left set, they would fire again next frame.
      ext.pressedSince = ext.releasedSince = false;
    }
    edge.down = edge.down || (held && !edge.heldLastFrame) || pressed;
    edge.up = edge.up || (!held && edge.heldLastFrame) || released;
    edge.held = held;
  }
}

bool Input::NameKnown(std::string_view name) const {
  if (byName_.contains(name) || externalAxes_.contains(name) || externalButtons_.contains(name)) return true;
  const std::string key(name);
  // insert tells whether the name is new, so a name polled every frame is logged once.
  if (reportedUnknown_.insert("axis:" + key).second) {
    Log::Error("Input axis \"" + key + "\" is not set up; it reads 0");
  }
  return false;
}

float Input::GetAxis(std::string_view name) const {
  if (!NameKnown(name)) return 0;
  // A non-zero value fed from outside overrides the table; at 0 the keys and devices take over
  // again.
  if (auto it = externalAxes_.find(name); it != externalAxes_.end() && it->second != 0) return it->second;
  float v = 0;
  if (auto it = byName_.find(name); it != byName_.end()) {
    // The definition pushed furthest wins and nothing is summed: a key at 1 and a stick at 0.5
    // read 1.
    for (size_t i : it->second) v = Larger(v, DeviceValue(definitions_[i], axisStates_[i], false));
  }
  return v;
}

// Chooses as GetAxis does, but key axes give -1, 0 or 1 without the ramp. For mouse and joystick
// axes both functions read the same value.
float Input::GetAxisRaw(std::string_view name) const {
  if (!NameKnown(name)) return 0;
  if (auto it = externalAxes_.find(name); it != externalAxes_.end() && it->second != 0) return it->second;
  float v = 0;
  if (auto it = byName_.find(name); it != byName_.end()) {
    for (size_t i : it->second) v = Larger(v, DeviceValue(definitions_[i], axisStates_[i], true));
  }
  return v;
}

bool Input::GetButton(std::string_view name) const {
  if (!NameKnown(name)) return false;
  auto it = buttons_.find(name);
  // A name known only as an external axis may have no entry here and then reads as not held.
  return it != buttons_.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) const {
  if (!NameKnown(name)) return false;
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) const {
  if (!NameKnown(name)) return false;
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

// ---------------------------------------------------------------------------------------------
// Feeding

void Input::SetKey(KeyCode key, bool held) {
  const int i = Index(key);
  if (i <= 0 || i >= kKeyCodeCount) return;
  // Only changes are latched, so repeated events for a key already held are not new presses.
  // GetKey and its relatives see the change after the next BeginFrame.
  if (held && !fed_[i]) pressedSince_[i] = true;
  if (!held && fed_[i]) releasedSince_[i] = true;
  fed_[i] = held;
}

void Input::SetMouseButton(int button, bool held) {
  if (button < 0 || button >= kMouseButtons) {
    Log::Error("Input: there is no mouse button " + std::to_string(button));
    return;
  }
  SetKey(MouseButtonKey(button), held);
}

void Input::SetMousePosition(Vec2 pixels) { mousePosition_ = pixels; }
// Adds up, because several movement events can arrive within one frame.
void Input::AddMouseDelta(Vec2 pixels) { pendingMouseDelta_ += pixels; }
void Input::AddScroll(float notches) { pendingScroll_ += notches; }
void Input::SetTouches(std::vector<Touch> touches) { pendingTouches_ = std::move(touches); }

void Input::SetAxisValue(std::string_view name, float value) {
  // NaN compares unequal to 0, so it would override the table in GetAxis.
  externalAxes_[std::string(name)] = std::isnan(value) ? 0.0f : value;
}

void Input::SetButton(std::string_view name, bool held) {
  ExternalButton& ext = externalButtons_[std::string(name)];
  if (held && !ext.held) ext.pressedSince = true;
  if (!held && ext.held) ext.releasedSince = true;
  ext.held = held;
  // EvaluateButtons walks buttons_, so a name missing from the table needs an entry there to be
  // evaluated at all.
  buttons_.try_emplace(std::string(name));
}

void Input::SetJoystickAxis(int index, float value) {
  if (index < 0 || index >= kJoystickAxisCount) {
    Log::Error("Input: there is no joystick axis " + std::to_string(index));
    return;
  }
  joystick_[static_cast<size_t>(index)] = std::isnan(value) ? 0.0f : math::Clamp(value, -1.0f, 1.0f);
}

void Input::ReleaseAll() {
  // Going through SetKey latches a release for each key still held, so it reports up in the next
  // frame instead of silently going dead.
  for (int i = 1; i < kKeyCodeCount; ++i) SetKey(static_cast<KeyCode>(i), false);
  // SetButton finds each name already present, so nothing is inserted into externalButtons_ while
  // this loop walks it.
  for (auto& [name, ext] : externalButtons_) SetButton(name, false);
  externalAxes_.clear();
  joystick_.fill(0);
  pendingTouches_.clear();
}

}  // namespace eng
