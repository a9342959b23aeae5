#pragma once
// A notification held in a field (`OnHPChanged`, `OnChangeCurrentWeapon`, `AcionPressed`):
// receivers add themselves and later remove themselves with the id they were given.
//
// Invoke calls the receivers in the order they were added. A receiver may add or remove receivers
// (itself too) during the call: one removed is not called any more, one added is called from the
// next Invoke on. A steady list allocates nothing per call.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

using CallbackId = uint32_t;  // 0 is never a valid id

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackId Add(Callback callback) {
    entries_.push_back({nextId_, std::move(callback)});
    return nextId_++;
  }
  // False when the id is not (or no longer) registered.
  bool Remove(CallbackId id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].id != id) continue;
      if (invoking_ > 0) {
        entries_[i].id = 0;  // compacted when the outermost call ends
        entries_[i].callback = nullptr;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) {
      e.id = 0;
      e.callback = nullptr;
    }
    if (invoking_ == 0) entries_.clear();
  }
  int count() const {
    int n = 0;
    for (const auto& e : entries_) n += e.id != 0 ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

  void Invoke(Args... args) {
    ++invoking_;
    const size_t end = entries_.size();  // receivers added during the call wait for the next one
    for (size_t i = 0; i < end; ++i) {
      if (entries_[i].id == 0) continue;
      Callback call = entries_[i].callback;  // the entry may move if a receiver adds another
      call(args...);
    }
    if (--invoking_ == 0) Compact();
  }

 private:
  struct Entry {
    CallbackId id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
  }

  std::vector<Entry> entries_;
  CallbackId nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace game
