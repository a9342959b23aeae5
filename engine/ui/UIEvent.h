#pragma once
// A UI notification (a button's click, a slider's or toggle's new value).
//
// Two kinds of listeners are kept apart: those bound in the scene (AddPersistentListener; they
// are content, like the methods a button calls in the editor) and those game code adds at run
// time (AddListener). RemoveAllListeners and RemoveListener touch only the run-time ones, so a
// script that re-binds a button never loses what the scene bound to it.
//
// Invoke calls the scene-bound listeners first, then the run-time ones, each in the order they
// were added. It is safe for a listener to add or remove listeners, or to destroy the object
// that owns the event: the call list is held alive for the duration of the call; a listener that
// is removed during the call is not called any more, one added during it is called from the next
// Invoke on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Identifies a run-time listener for RemoveListener. 0 is never a valid id.
using ListenerId = uint32_t;

template <class... Args>
class UIEventOf {
 public:
  using Callback = std::function<void(Args...)>;

  UIEventOf() = default;
  // Copies would share their listener lists without anyone expecting it.
  UIEventOf(const UIEventOf&) = delete;
  UIEventOf& operator=(const UIEventOf&) = delete;
  UIEventOf(UIEventOf&&) noexcept = default;
  UIEventOf& operator=(UIEventOf&&) noexcept = default;

  // A listener bound in the scene; `description` names its target for tools ("Levels.PlayLevel").
  void AddPersistentListener(Callback callback, std::string description = "") {
    Add(persistent(), std::move(callback), std::move(description));
  }
  // A listener added by game code; the id removes it again.
  ListenerId AddListener(Callback callback) { return Add(runtime(), std::move(callback), ""); }
  // Removes one run-time listener; false if the id is unknown (already removed).
  bool RemoveListener(ListenerId id) {
    if (!state_) return false;
    auto& list = state_->runtime;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->id != id) continue;
      (*it)->removed = true;
      list.erase(it);
      return true;
    }
    return false;
  }
  // Removes every run-time listener; scene-bound ones stay.
  void RemoveAllListeners() {
    if (!state_) return;
    for (auto& entry : state_->runtime) entry->removed = true;
    state_->runtime.clear();
  }

  void Invoke(Args... args) const {
    if (!state_) return;
    const std::shared_ptr<State> keepAlive = state_;  // survives the owner's destruction
    State& state = *keepAlive;
    if (state.invoking) {
      // A listener invoked this event again: the outer call's list is in use, this one has its own.
      const std::vector<std::shared_ptr<Entry>> calls = Snapshot(state);
      Call(calls, args...);
      return;
    }
    // The call list is kept from one call to the next, so a button pressed every frame (a fire
    // key held down) allocates nothing.
    struct Invoking {
      State& state;
      explicit Invoking(State& s) : state(s) { state.invoking = true; }
      ~Invoking() {
        state.calls.clear();
        state.invoking = false;
      }
    } invoking(state);
    state.calls.assign(state.persistent.begin(), state.persistent.end());
    state.calls.insert(state.calls.end(), state.runtime.begin(), state.runtime.end());
    Call(state.calls, args...);
  }

  int persistentListenerCount() const { return state_ ? static_cast<int>(state_->persistent.size()) : 0; }
  int runtimeListenerCount() const { return state_ ? static_cast<int>(state_->runtime.size()) : 0; }
  // The descriptions given to the scene-bound listeners, in order (tools, state reports).
  std::vector<std::string> persistentListenerDescriptions() const {
    std::vector<std::string> out;
    if (state_) {
      for (const auto& e : state_->persistent) out.push_back(e->description);
    }
    return out;
  }

 private:
  struct Entry {
    ListenerId id = 0;
    Callback callback;
    std::string description;
    bool removed = false;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> persistent;
    std::vector<std::shared_ptr<Entry>> runtime;
    std::vector<std::shared_ptr<Entry>> calls;  // the list of the call under way
    bool invoking = false;
    ListenerId nextId = 1;
  };
  static void Call(const std::vector<std::shared_ptr<Entry>>& calls, Args... args) {
    for (const auto& entry : calls) {
      if (!entry->removed && entry->callback) entry->callback(args...);
    }
  }

  std::vector<std::shared_ptr<Entry>>& persistent() { return EnsureState().persistent; }
  std::vector<std::shared_ptr<Entry>>& runtime() { return EnsureState().runtime; }
  State& EnsureState() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  ListenerId Add(std::vector<std::shared_ptr<Entry>>& list, Callback callback, std::string description) {
    auto entry = std::make_shared<Entry>();
    entry->id = state_->nextId++;
    entry->callback = std::move(callback);
    entry->description = std::move(description);
    list.push_back(entry);
    return entry->id;
  }
  static std::vector<std::shared_ptr<Entry>> Snapshot(const State& s) {
    std::vector<std::shared_ptr<Entry>> calls = s.persistent;
    calls.insert(calls.end(), s.runtime.begin(), s.runtime.end());
    return calls;
  }

  std::shared_ptr<State> state_;  // created on first listener: most events never get one
};

// A button's click.
using UIEvent = UIEventOf<>;
// A slider's new value.
using UIFloatEvent = UIEventOf<float>;
// A toggle's new state.
using UIBoolEvent = UIEventOf<bool>;

}  // namespace eng
