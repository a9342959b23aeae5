#pragma once
// A small top-down map in a corner of the screen: the element's rectangle shows the ground
// within `range` metres of the target (north up, x to the right, z up the map), the target as a
// mark at the centre and each marker item as a dot of its colour. Markers farther than the range
// sit on the map's rim, so the player still sees which way they lie. The game sets the target
// and adds and removes marker items; an item whose object is destroyed drops out by itself.
//
// Lives on a UI element (a RectTransform under a canvas); the marks are child images it makes,
// so the UI drawing shows them and a headless run can read where they are.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Minimap : public Component {
 public:
  float range = 150;                          // metres from the target to the map's rim
  float markerSize = 10;                      // canvas units
  Color targetColor{1, 1, 1, 1};              // the mark of the target
  static constexpr int kMaxMarkers = 64;      // more are refused with a warning

  GameObject* target() const { return target_.get(); }
  void SetTarget(GameObject* target) { target_ = target; }
  // Adds `item` with a dot of `color`; an item already on the map only takes the new colour.
  void AddMarker(GameObject& item, const Color& color);
  void RemoveMarker(GameObject& item);
  int markerCount() const;
  // Where `item`'s dot sits (canvas units from the map's centre), or null if it has none.
  const Vec2* MarkerPosition(const GameObject& item) const;
  // The mark of the target (hidden while there is no target).
  Image* targetMark() const { return targetMark_.get(); }

  void Awake() override;
  void LateUpdate() override;

  // Map units from the centre for a ground offset (dx, dz) from the target, on a map of radius
  // `mapRadius` units showing `range` metres; held on the rim beyond the range.
  static Vec2 MapPoint(float dx, float dz, float range, float mapRadius);

 private:
  struct Marker {
    Ref<GameObject> item;
    Ref<GameObject> dot;
    Vec2 position{0, 0};
  };
  Image& MakeMark(const char* name, const Color& color);
  void Place(Marker& marker, const Vec3& centre, float mapRadius);

  Ref<GameObject> target_;
  Ref<Image> targetMark_;
  std::vector<Marker> markers_;  // capacity kMaxMarkers, so steady frames allocate nothing
};

}  // namespace eng
