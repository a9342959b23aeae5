#pragma once
// The player's input as game code reads it: keys, mouse, touches, and named virtual axes and
// buttons defined by a table from content.
//
// Devices (the desktop runtime) and the automation script feed it through the Set/Add calls at
// any time; BeginFrame turns what was fed into this frame's state, so GetKeyDown and friends are
// true for exactly one frame, and a key pressed and released between two frames still shows one
// down and one up. Feeds arriving later in the frame count from the next frame. Input runs late
// among the systems' BeginFrame hooks so that feeders running there land in the same frame.
//
// Values set from outside (SetAxisValue, SetButton: an on-screen joystick, the script) hold
// until changed; a non-zero external axis value wins over what the keys say.
//
// Reading an axis or button nobody defined logs one error per name and reads 0 / false.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputAxisDefinition.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace eng {

class Input : public WorldSystem {
 public:
  explicit Input(World& world);
  static Input& Of(World& world);
  int order() const override { return system_order::kInput; }
  void BeginFrame(World& world) override;

  // ---- the table ----
  void SetAxes(std::vector<InputAxisDefinition> axes);
  const std::vector<InputAxisDefinition>& axes() const { return definitions_; }
  // The usual table: Horizontal, Vertical (arrows and WASD), Fire1..3, Jump, Mouse X/Y,
  // Mouse ScrollWheel, Submit, Cancel, with controller entries for the movement axes.
  static std::vector<InputAxisDefinition> DefaultAxes();
  bool HasAxis(std::string_view name) const { return byName_.count(std::string(name)) > 0; }

  // ---- reading: keys and mouse ----
  bool GetKey(KeyCode key) const { return Held(key); }
  bool GetKeyDown(KeyCode key) const { return Flag(down_, key); }
  bool GetKeyUp(KeyCode key) const { return Flag(up_, key); }
  // By name ("E", "space"); an unknown name logs an error and reads false.
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  bool anyKey() const;
  bool anyKeyDown() const;

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mousePosition_; }  // pixels, origin bottom-left
  Vec2 mouseDelta() const { return mouseDelta_; }        // pixels moved this frame
  Vec2 mouseScrollDelta() const { return {0, scrollDelta_}; }  // wheel notches this frame

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touch i of this frame; an out-of-range index logs an error and gives an ended touch.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // ---- reading: virtual axes and buttons ----
  // Smoothed: keys move the value towards -1/0/1 at `sensitivity` per second and back at
  // `gravity` per second (unscaled time); mouse and joystick values come through as they are.
  float GetAxis(std::string_view name) const;
  // Without smoothing: -1, 0 or 1 for keys.
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  // ---- feeding ----
  void SetKey(KeyCode key, bool held);
  void SetMouseButton(int button, bool held);
  // Position and movement are fed apart (a locked mouse moves without changing position).
  void SetMousePosition(Vec2 pixels);
  void AddMouseDelta(Vec2 pixels);
  void AddScroll(float notches);
  // The fingers on the screen now (replaces the previous list from the next BeginFrame).
  void SetTouches(std::vector<Touch> touches);
  void SetAxisValue(std::string_view name, float value);
  void SetButton(std::string_view name, bool held);
  void SetJoystickAxis(int index, float value);
  // Forgets everything held (focus lost, scene tools).
  void ReleaseAll();
  // Folds SetButton calls made since BeginFrame into this frame's button state (the event
  // system calls it after on-screen controls have reacted to this frame's touches).
  void RefreshButtons() { EvaluateButtons(); }

  static constexpr int kJoystickAxisCount = 16;

 private:
  struct AxisState {
    float value = 0;     // smoothed
    float raw = 0;       // this frame's target
    bool held = false;   // positive button held (button use of the entry)
  };
  struct ExternalButton {
    bool held = false;
    bool pressedSince = false;
    bool releasedSince = false;
  };
  struct ButtonEdge {
    bool held = false;
    bool down = false;
    bool up = false;
    bool heldLastFrame = false;
  };
  using KeyFlags = std::array<bool, kKeyCodeCount>;

  static bool Flag(const KeyFlags& flags, KeyCode key);
  bool Held(KeyCode key) const { return Flag(held_, key); }
  bool NameKnown(std::string_view name) const;
  void UpdateKeys();
  void UpdateAxes(float dt);
  void UpdateButtons();
  void EvaluateButtons();
  float DeviceValue(const InputAxisDefinition& d, const AxisState& s, bool raw) const;

  // Names are looked up as views, so that asking for an axis by a long name allocates nothing.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  World& world_;
  std::vector<InputAxisDefinition> definitions_;
  std::vector<std::array<KeyCode, 4>> definitionKeys_;  // positive, negative, alt positive, alt negative
  std::vector<AxisState> axisStates_;
  std::unordered_map<std::string, std::vector<size_t>, NameHash, std::equal_to<>> byName_;
  std::unordered_map<std::string, ButtonEdge, NameHash, std::equal_to<>> buttons_;

  KeyFlags fed_{};             // what devices say now
  KeyFlags pressedSince_{};    // went down since the last BeginFrame
  KeyFlags releasedSince_{};   // went up since the last BeginFrame
  KeyFlags held_{}, down_{}, up_{};

  Vec2 mousePosition_{0, 0};
  Vec2 pendingMouseDelta_{0, 0}, mouseDelta_{0, 0};
  float pendingScroll_ = 0, scrollDelta_ = 0;
  std::vector<Touch> pendingTouches_, touches_;
  std::array<float, kJoystickAxisCount> joystick_{};

  std::unordered_map<std::string, float, NameHash, std::equal_to<>> externalAxes_;
  std::unordered_map<std::string, ExternalButton, NameHash, std::equal_to<>> externalButtons_;

  mutable std::unordered_set<std::string> reportedUnknown_;
};

}  // namespace eng
