#include "engine/ui/UIRaycaster.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerReceivers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

using ui_detail::FindReceiver;
using ui_detail::Responds;

// Screen-space root canvases in drawing order (first drawn first).
std::vector<const Canvas*> CanvasesInDrawOrder(World& world) {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : world.FindObjectsOfType<Canvas>()) {
    if (c->enabled() && c->isRootCanvas() && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) roots.push_back(c);
  }
  // The sort must be stable: canvases with orders 1, 0, 1 listed as A, B, C become B, A, C, so C
  // is drawn last and its hits come first after the reversal.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

bool ContainsPoint(const GameObject& object, Vec2 point) {
  return RectTransform::FrameOf(object).rect.Contains(point);
}

// Appends the hits under `object` in drawing order.
void CollectHits(GameObject& object, const Canvas& canvas, Vec2 point, std::vector<UIHit>& out) {
  // An inactive object ends the walk here, so nothing below it can be hit.
  if (!object.activeInHierarchy()) return;
  const auto graphics = object.GetComponents<Graphic>();
  bool hit = false;
  Graphic* hitGraphic = nullptr;
  for (Graphic* g : graphics) {
    if (g->enabled() && g->raycastTarget) {
      hitGraphic = g;
      hit = true;
      break;
    }
  }
  // Controls count by themselves only on objects without any graphic. A graphic with raycastTarget
  // off therefore keeps its object from being hit, even when an enabled control sits beside it.
  if (graphics.empty()) {
    for (const Selectable* s : object.GetComponents<Selectable>()) hit = hit || s->enabled();
  }
  if (hit && ContainsPoint(object, point) && CanvasGroup::EffectiveBlocksRaycasts(object)) {
    out.push_back({&object, hitGraphic, &canvas});
  }
  // Children are visited even when the parent was missed, since they may reach outside its
  // rectangle. They are appended after the parent, which puts them above it once the list is
  // reversed.
  for (Transform* child : object.transform().children()) CollectHits(child->gameObject(), canvas, point, out);
}

}  // namespace

std::vector<UIHit> UIRaycaster::RaycastAll(World& world, Vec2 screenPoint) {
  std::vector<UIHit> hits;
  for (const Canvas* canvas : CanvasesInDrawOrder(world)) CollectHits(canvas->gameObject(), *canvas, screenPoint, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UIRaycaster::Raycast(World& world, Vec2 screenPoint) {
  const auto hits = RaycastAll(world, screenPoint);
  return hits.empty() ? nullptr : hits.front().object;
}

bool UIRaycaster::ClickAt(World& world, Vec2 screenPoint) {
  GameObject* top = Raycast(world, screenPoint);
  if (!top) return false;
  PointerEvent event;
  event.position = event.pressPosition = screenPoint;
  // All three receivers are looked up before any handler runs, so what the press and release
  // handlers do to the hierarchy cannot redirect the click.
  const Ref<Component> down = FindReceiver<IPointerDownHandler>(top);
  const Ref<Component> up = FindReceiver<IPointerUpHandler>(top);
  const Ref<Component> click = FindReceiver<IPointerClickHandler>(top);
  if (Component* c = down.get()) dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(event);
  if (Component* c = up.get()) dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(event);
  Component* receiver = click.get();
  // Asked only now, so a change made by the press or release handler counts.
  if (!receiver || !Responds(*receiver)) return false;
  dynamic_cast<IPointerClickHandler*>(receiver)->OnPointerClick(event);
  return true;
}

bool UIRaycaster::ClickPath(World& world, std::string_view path) {
  std::string quoted = "\"";
  quoted.append(path).push_back('"');
  // An active object at the path wins over a hidden one listed before it.
  GameObject* object = world.Find(path);
  if (!object) object = world.FindIncludingInactive(path);
  if (!object) {
    Log::Warning("Click: there is no object " + quoted);
    return false;
  }
  if (!object->activeInHierarchy()) {
    Log::Warning("Click: " + quoted + " is not active");
    return false;
  }
  Component* receiver = FindReceiver<IPointerClickHandler>(object);
  if (!receiver) {
    Log::Warning("Click: " + quoted + " is not a button");
    return false;
  }
  if (!Responds(*receiver)) {
    Log::Warning("Click: " + quoted + " is not interactable");
    return false;
  }
  PointerEvent event;
  event.position = event.pressPosition = RectTransform::FrameOf(receiver->gameObject()).rect.center();
  dynamic_cast<IPointerClickHandler*>(receiver)->OnPointerClick(event);
  return true;
}

}  // namespace eng
