#pragma once
// Walks the two trees of Bullet's broadphase (moving objects, then static ones, as Bullet's own
// walks do) with the caller's stack, so that a walk allocates nothing and several threads may
// walk at once. Internal to engine/physics.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

namespace eng::physics {

namespace detail {
inline void Push(btAlignedObjectArray<const btDbvtNode*>& stack, int& depth, const btDbvtNode* node) {
  if (depth >= stack.size()) stack.resize(stack.size() * 2);
  stack[depth++] = node;
}
}  // namespace detail

// Every proxy whose box a segment (grown by the box [grow0, grow1], zero for a ray) crosses.
// `visit(proxy)` returns how far along the segment (in metres from `from`) is still worth
// walking: a closest-hit query returns its nearest hit so far, and boxes beyond it are skipped.
template <class Visit>
void WalkSegment(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                 const btVector3& grow0, const btVector3& grow1, btAlignedObjectArray<const btDbvtNode*>& stack,
                 Visit&& visit) {
  const btVector3 delta = to - from;
  btScalar reach = delta.length();
  if (!(reach > 0)) return;
  const btVector3 dir = delta / reach;
  btVector3 inverse;
  unsigned int signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
    signs[i] = inverse[i] < btScalar(0);
  }
  for (const btDbvt& tree : broadphase.m_sets) {
    if (!tree.m_root) continue;
    int depth = 0;
    detail::Push(stack, depth, tree.m_root);
    btVector3 bounds[2];
    while (depth > 0) {
      const btDbvtNode* node = stack[--depth];
      bounds[0] = node->volume.Mins() - grow1;
      bounds[1] = node->volume.Maxs() - grow0;
      btScalar tmin = 1;
      if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0, reach)) continue;
      if (node->isinternal()) {
        detail::Push(stack, depth, node->childs[0]);
        detail::Push(stack, depth, node->childs[1]);
      } else {
        const btScalar left = visit(static_cast<const btBroadphaseProxy*>(node->data));
        if (left < reach) reach = left;
      }
    }
  }
}

// Every proxy whose box overlaps [lo, hi].
template <class Visit>
void WalkBox(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
             btAlignedObjectArray<const btDbvtNode*>& stack, Visit&& visit) {
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  for (const btDbvt& tree : broadphase.m_sets) {
    if (!tree.m_root) continue;
    int depth = 0;
    detail::Push(stack, depth, tree.m_root);
    while (depth > 0) {
      const btDbvtNode* node = stack[--depth];
      if (!Intersect(node->volume, box)) continue;
      if (node->isinternal()) {
        detail::Push(stack, depth, node->childs[0]);
        detail::Push(stack, depth, node->childs[1]);
      } else {
        visit(static_cast<const btBroadphaseProxy*>(node->data));
      }
    }
  }
}

}  // namespace eng::physics
