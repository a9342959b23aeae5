#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Calls visit(group) for every group that applies to `object`, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  // Kept between calls (the UI runs on one thread): asked for every element drawn, every frame.
  static std::vector<CanvasGroup*> groups;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    t->gameObject().GetComponents<CanvasGroup>(groups);
    for (const CanvasGroup* g : groups) {
      if (!g->enabled()) continue;
      visit(*g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool value = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { value = value && g.interactable; });
  return value;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool value = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { value = value && g.blocksRaycasts; });
  return value;
}

}  // namespace eng
