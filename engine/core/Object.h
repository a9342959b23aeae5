#pragma once
// Base of everything a scene owns: game objects and their components.
//
// Owners hold objects by unique_ptr; everybody else holds a Ref<T> (Ref.h), which reads as empty
// as soon as the object is destroyed. The shared liveness token is what makes that possible
// without reference counting the objects themselves.

#include <memory>
#include <string>

namespace eng {

// Shared between an object and every Ref to it; `alive` drops to false when the object is
// destroyed, before its memory is released.
struct Liveness {
  bool alive = true;
};

class Object {
 public:
  Object() : liveness_(std::make_shared<Liveness>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { liveness_->alive = false; }

  // True once destruction has taken effect (not merely been requested).
  bool isDestroyed() const { return !liveness_->alive; }
  const std::shared_ptr<Liveness>& liveness() const { return liveness_; }

 protected:
  void MarkDestroyed() { liveness_->alive = false; }

 private:
  std::shared_ptr<Liveness> liveness_;
};

}  // namespace eng
