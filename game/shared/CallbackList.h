#pragma once
// A notification held in a field (`OnHPChanged`, `OnChangeCurrentWeapon`, `AcionPressed`):
// receivers add themselves and later remove themselves with the id they were given.
//
// Invoke calls the receivers in the order they were added. A receiver may add or remove receivers
// (itself too) during the call: one removed is not called any more (but lives on to the end of the
// call, should it be the one running), one added is called from the next Invoke on. A steady list
// allocates nothing per call.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

using CallbackId = uint32_t;  // 0 is never a valid id

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackId Add(Callback callback) {
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_, std::move(callback)}));
    return nextId_++;
  }
  // False when the id is not (or no longer) registered.
  bool Remove(CallbackId id) {
    if (id == 0) return false;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->id != id) continue;
      // During a call the receiver may be the one running: it stays alive until the call ends.
      if (invoking_ > 0) entries_[i]->id = 0;
      else entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e->id = 0;
    if (invoking_ == 0) entries_.clear();
  }
  int count() const {
    int n = 0;
    for (const auto& e : entries_) n += e->id != 0 ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

  void Invoke(Args... args) {
    ++invoking_;
    const size_t end = entries_.size();  // receivers added during the call wait for the next one
    for (size_t i = 0; i < end; ++i) {
      // Each entry has a place of its own: a receiver that adds another moves only the pointers.
      Entry& entry = *entries_[i];
      if (entry.id != 0) entry.callback(args...);
    }
    if (--invoking_ == 0) Compact();
  }

 private:
  struct Entry {
    CallbackId id;  // 0 once removed
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  CallbackId nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace game
