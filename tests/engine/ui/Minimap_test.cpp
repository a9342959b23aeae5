// The minimap: where its dots sit around the target, the rim beyond its range, and items that
// leave it (removed, hidden, destroyed).

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "engine/ui/Minimap.h"
#include "UIFixture.h"

namespace eng::test {
namespace {

TEST(MinimapPoint, ScalesTheGroundOffsetToTheMapAndHoldsFarItemsOnTheRim) {
  struct Case {
    float dx, dz;
    Vec2 point;
  };
  // A map of radius 100 units showing 200 metres.
  const Case cases[] = {{0, 0, {0, 0}}, {100, 0, {50, 0}}, {0, -200, {0, -100}}, {-50, 50, {-25, 25}}, {600, 0, {100, 0}},
                        {300, 400, {60, 80}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dz);
    const Vec2 p = Minimap::MapPoint(c.dx, c.dz, 200, 100);
    EXPECT_NEAR(p.x, c.point.x, 1e-4f);
    EXPECT_NEAR(p.y, c.point.y, 1e-4f);
  }
  EXPECT_EQ(Minimap::MapPoint(10, 10, 0, 100), Vec2(0, 0));  // no range: everything at the centre
}

class MinimapTest : public ::testing::Test, public UIFixture {
 protected:
  MinimapTest() {
    GameObject& canvas = AddCanvas();
    GameObject& area = AddRect(canvas, "Minimap", {0, 1}, {120, -120}, {210, 210});
    map = &area.AddComponent<Minimap>();
    map->range = 100;
  }
  GameObject& Item(const char* name, Vec3 at) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }
  Minimap* map = nullptr;
};

TEST_F(MinimapTest, DotsFollowTheTargetAndItemsLeaveWhenRemovedOrDestroyed) {
  GameObject& hero = Item("Hero", {10, 50, 10});
  GameObject& enemy = Item("Enemy", {60, 0, 10});
  GameObject& beacon = Item("Beacon", {10, 0, -90});
  map->AddMarker(enemy, Color(1, 0, 0, 1));
  map->AddMarker(beacon, Color(1, 1, 0, 1));
  map->AddMarker(enemy, Color(1, 0.5f, 0, 1));  // once only
  EXPECT_EQ(map->markerCount(), 2);
  world.Step(1.0 / 60);
  EXPECT_FALSE(map->targetMark()->gameObject().activeSelf());  // no target yet
  map->SetTarget(&hero);
  world.Step(1.0 / 60);
  EXPECT_TRUE(map->targetMark()->gameObject().activeSelf());
  // Map radius 100 units (210 / 2 less half a dot) for 100 metres.
  EXPECT_NEAR(map->MarkerPosition(enemy)->x, 50, 1e-3f);
  EXPECT_NEAR(map->MarkerPosition(beacon)->y, -100, 1e-3f);
  hero.transform().SetPosition({60, 50, 10});
  world.Step(1.0 / 60);
  EXPECT_NEAR(map->MarkerPosition(enemy)->x, 0, 1e-3f);

  map->RemoveMarker(beacon);
  EXPECT_EQ(map->MarkerPosition(beacon), nullptr);
  world.Destroy(enemy);
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_EQ(map->markerCount(), 0);
  EXPECT_EQ(world.Find("Canvas/Minimap/MinimapMarker"), nullptr);  // the dots went with them
  world.Destroy(hero);
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_FALSE(map->targetMark()->gameObject().activeSelf());
}

TEST_F(MinimapTest, RefusesMarkersPastItsCapacityWithAWarning) {
  LogCapture log;
  for (int i = 0; i <= Minimap::kMaxMarkers; ++i) map->AddMarker(Item("Crate", {0, 0, 0}), Color(1, 1, 1, 1));
  EXPECT_EQ(map->markerCount(), Minimap::kMaxMarkers);
  EXPECT_EQ(log.count(LogLevel::Warning, "Minimap: more than 64 markers"), 1);
}

}  // namespace
}  // namespace eng::test
