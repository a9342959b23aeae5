/*
 * Plots marked objects around a followed target as child images of the map element. Awake makes
 * the centre mark, AddMarker and RemoveMarker keep the marker list, and LateUpdate turns world
 * offsets on the ground plane into dot positions. Items and dots are held through references that
 * can go empty, so the code tests them before use.
 */
#include "engine/ui/Minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

void Minimap::Awake() {
  markers_.reserve(kMaxMarkers);
  targetMark_ = &MakeMark("MinimapTarget", targetColor);
  targetMark_->gameObject().SetActive(false);
}

Image& Minimap::MakeMark(const char* name, const Color& color) {
  GameObject& mark = world().CreateObject(name, &transform());
  RectTransform& rect = mark.AddComponent<RectTransform>();
  rect.SetAnchors({0.5f, 0.5f});
  rect.sizeDelta = {markerSize, markerSize};
  Image& image = mark.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = false;  // the map never takes clicks meant for the controls
  return image;
}

// The search for an existing entry comes first, so recolouring works even when the map is full.
void Minimap::AddMarker(GameObject& item, const Color& color) {
  for (Marker& m : markers_) {
    if (m.item.get() != &item) continue;
    if (GameObject* dot = m.dot.get()) dot->GetComponent<Image>()->color = color;
    return;
  }
  // Entries of destroyed items go before the count is checked, so they don't use up the 64 places.
  std::erase_if(markers_, [](const Marker& m) { return !m.item; });
  if (static_cast<int>(markers_.size()) >= kMaxMarkers) {
    Log::Warning("Minimap: more than " + std::to_string(kMaxMarkers) + " markers; " + item.name + " is not shown");
    return;
  }
  markers_.push_back({&item, &MakeMark("MinimapMarker", color).gameObject(), {0, 0}});
}

void Minimap::RemoveMarker(GameObject& item) {
  for (auto it = markers_.begin(); it != markers_.end(); ++it) {
    if (it->item.get() != &item) continue;
    if (GameObject* dot = it->dot.get()) world().Destroy(*dot);
    markers_.erase(it);
    return;
  }
}

int Minimap::markerCount() const {
  return static_cast<int>(std::count_if(markers_.begin(), markers_.end(), [](const Marker& m) { return bool(m.item); }));
}

// The pointer leads into markers_, so use it before the next AddMarker or RemoveMarker. A new
// marker reads (0, 0) until LateUpdate places it.
const Vec2* Minimap::MarkerPosition(const GameObject& item) const {
  for (const Marker& m : markers_) {
    if (m.item.get() == &item) return &m.position;
  }
  return nullptr;
}

// With range 150 and mapRadius 45, an item 300 m east scales to (90, 0) and is pulled back along
// its direction to (45, 0). The negated test also turns a NaN range into the centre.
Vec2 Minimap::MapPoint(float dx, float dz, float range, float mapRadius) {
  if (!(range > 0)) return {0, 0};
  Vec2 p(dx / range * mapRadius, dz / range * mapRadius);
  const float length = std::sqrt(p.x * p.x + p.y * p.y);
  if (length > mapRadius) p *= mapRadius / length;
  return p;
}

void Minimap::Place(Marker& marker, const Vec3& centre, float mapRadius) {
  GameObject* dot = marker.dot.get();
  if (!dot) return;
  GameObject* item = marker.item.get();
  // A destroyed item takes its dot with it; a hidden one hides its dot.
  if (!item) {
    world().Destroy(*dot);
    marker.dot = nullptr;
    return;
  }
  dot->SetActive(item->activeInHierarchy());
  const Vec3 at = item->transform().position();
  marker.position = MapPoint(at.x - centre.x, at.z - centre.z, range, mapRadius);
  dot->GetComponent<RectTransform>()->anchoredPosition = marker.position;
}

void Minimap::LateUpdate() {
  GameObject* followed = target_.get();
  if (targetMark_) targetMark_->gameObject().SetActive(followed != nullptr);
  // Without a target the dots keep their last positions.
  if (!followed) return;
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  const Rect area = own ? own->rect() : Rect{};
  // Half a marker is taken off so a dot on the rim stays inside: a 100 by 100 map with 10-unit
  // markers gives radius 45.
  const float mapRadius = std::max(0.0f, std::min(area.width, area.height) * 0.5f - markerSize * 0.5f);
  const Vec3 centre = followed->transform().position();
  for (Marker& marker : markers_) Place(marker, centre, mapRadius);
}

}  // namespace eng
