#pragma once
// A test component that writes each callback it receives into a shared journal, to prove order.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace eng::test {

using Journal = std::vector<std::string>;

class CallbackRecorder : public Component {
 public:
  explicit CallbackRecorder(Journal& journal, std::string label = "") : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  int count(const std::string& callback) const {
    int n = 0;
    for (const auto& line : journal_) n += line == Label() + callback;
    return n;
  }

 private:
  std::string Label() const { return label_.empty() ? "" : label_ + ":"; }
  void Note(const char* callback) { journal_.push_back(Label() + callback); }
  Journal& journal_;
  std::string label_;
};

// Steps the world `frames` times at a fixed frame time (1/60 s by default).
inline void StepFrames(World& world, int frames, double dt = 1.0 / 60.0) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

}  // namespace eng::test
