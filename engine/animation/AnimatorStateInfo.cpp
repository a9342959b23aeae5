/*
 * Compares hashes, not text; a zero full-path hash means no state and matches no name.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace eng {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (fullPathHash == 0) return false;
  const int h = Animator::StringToHash(name);
  return h == fullPathHash || h == shortNameHash;
}

}  // namespace eng
