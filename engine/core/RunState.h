#pragma once
// Everything that lives for one run of the game rather than for one scene: the start-up options,
// the state-snapshot contributors, the bridge to the publisher's shell and its reply queue, the
// game's random source, and the game's own run-wide objects (the session, the progress record, the
// registered scene singletons). The world owns it: it is created with the world, so a new world
// starts clean, and torn down with it after the world's scenes and systems, in the reverse order
// of creation. Two worlds in one process never share any of it.
//
// Each kind of object is kept once, created on first use with its default constructor. The
// familiar class-level accessors (GameManager::Instance(), SaveData::Instance,
// ActivityBridge::Current(), Random::Game(), ...) all read the current world's run state.

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  ~RunState() { Clear(); }

  // The run state of the current world (World::Current()). Using run-wide state with no world
  // alive is a broken contract; release builds then fall back to one process-wide run state.
  static RunState& Current();

  // The one T of this run, created on first use.
  template <class T>
  T& Get() {
    const std::lock_guard lock(mutex_);
    auto it = index_.find(KeyOf<T>());
    if (it != index_.end()) return *static_cast<T*>(it->second);
    auto entry = std::make_unique<Entry<T>>();
    T& created = entry->value;
    index_.emplace(KeyOf<T>(), &created);
    entries_.emplace_back(KeyOf<T>(), std::move(entry));
    return created;
  }
  // The T of this run if it was made, else null.
  template <class T>
  T* Find() const {
    const std::lock_guard lock(mutex_);
    auto it = index_.find(KeyOf<T>());
    return it == index_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Destroys every object, newest first (a destructor may still reach older ones, or even make a
  // new one, which goes next).
  void Clear();

 private:
  // A kind's key is the address of a variable of its own. Not its type_info: a holder struct in an
  // unnamed namespace of one file and a same-named one of another file are different kinds, but
  // with some compilers their type_info names compare equal, and one file would read the other's.
  using Key = const void*;
  template <class T>
  struct KindTag {
    static constexpr char id = 0;
  };
  template <class T>
  static Key KeyOf() {
    return &KindTag<T>::id;
  }

  struct EntryBase {
    virtual ~EntryBase() = default;
  };
  template <class T>
  struct Entry : EntryBase {
    T value{};
  };

  // Guards the lookup: a native shell may post replies from its own thread.
  mutable std::recursive_mutex mutex_;
  std::vector<std::pair<Key, std::unique_ptr<EntryBase>>> entries_;  // in creation order
  std::unordered_map<Key, void*> index_;
};

// A class-level field that holds an optional object of the current run, read like the owning
// pointer it stands for: `SaveData::Instance->Level`, `if (SaveData::Instance)`,
// `SaveData::Instance = std::make_unique<SaveData>()`, `SaveData::Instance.reset()`.
// The run keeps one object per (T, Tag): a second field of the same type needs a Tag of its own.
template <class T, class Tag = T>
class RunField {
 public:
  T* get() const { return Slot().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  RunField& operator=(std::unique_ptr<T> value) {
    Slot() = std::move(value);
    return *this;
  }
  void reset(T* value = nullptr) { Slot().reset(value); }
  friend bool operator==(const RunField& field, std::nullptr_t) { return field.get() == nullptr; }

 private:
  struct Holder {
    std::unique_ptr<T> value;
  };
  static std::unique_ptr<T>& Slot() { return RunState::Current().Get<Holder>().value; }
};

}  // namespace eng
