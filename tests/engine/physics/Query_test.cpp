/*
 * Pins down what rays, sphere overlaps and sphere casts report: which collider, at what distance,
 * with what normal and in what order. Most scenes place static boxes and balls at round
 * coordinates, so the expected numbers follow from simple geometry. Most tests query right after
 * building the scene without a step, which requires the physics world to pick up new or changed
 * objects by itself. Layer masks, trigger settings and ignored casters are tested by putting
 * something in the way and checking that the query passes over it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"

using namespace eng;
using namespace eng::test;

namespace {

TEST(Raycast, ReportsTheNearestHitWithPointNormalAndDistance) {
  PhysicsScene s;
  GameObject& near = s.Box("Near", {0, 0, 5}, false);
  s.Box("Far", {0, 0, 10}, false);
  // The direction has length 2 on purpose. The unit box at z = 5 has its near face at 4.5, and the
  // distance must come out as 4.5 in world units, not as 2.25 lengths of the direction.
  const auto hit = s.physics.Raycast({0, 0, 0}, {0, 0, 2}, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near.GetComponent<Collider>());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f) << "facing the ray";
  EXPECT_EQ(hit->transform, &near.transform());
  // A reach of 4 ends half a unit before the face at 4.5.
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "out of reach";
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, {0, 0, -1})) << "behind the origin";
}

TEST(Raycast, ALayerMaskSkipsTheMaskedCollider) {
  PhysicsScene s;
  GameObject& shield = s.Box("Shield", {0, 0, 5}, false);
  shield.layer = 9;
  GameObject& target = s.Box("Target", {0, 0, 10}, false);
  // Clears only bit 9, so the nearer shield is transparent to the ray and the target behind it is
  // hit.
  const uint32_t allButShield = kAllLayers & ~LayerMask::Bit(9);
  const auto hit = s.physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, allButShield);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, target.GetComponent<Collider>());

  // The reserved layer: ignored by the default mask, hit when asked for.
  shield.layer = layers::kIgnoreRaycast;
  // The layer changed after the shield was already queried, so this also shows that the new layer
  // is picked up without a step.
  EXPECT_EQ(s.physics.Raycast({0, 0, 0}, {0, 0, 1})->collider, target.GetComponent<Collider>());
  EXPECT_EQ(s.physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers)->collider, shield.GetComponent<Collider>());
}

TEST(Raycast, TriggersAreHitOnlyWhenTheQueryAllows) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 5}, Vec3(1.0f));
  GameObject& wall = s.Box("Wall", {0, 0, 10}, false);
  const Vec3 o(0.0f), fwd(0, 0, 1);
  EXPECT_EQ(s.physics.Raycast(o, fwd, 100, kAllLayers, QueryTriggerInteraction::Collide)->collider,
            zone.GetComponent<Collider>());
  EXPECT_EQ(s.physics.Raycast(o, fwd, 100, kAllLayers, QueryTriggerInteraction::Ignore)->collider,
            wall.GetComponent<Collider>());
  // With no trigger argument the query falls back on this world-wide switch, and the zone is
  // passed over just as with Ignore.
  s.physics.queriesHitTriggers = false;
  EXPECT_EQ(s.physics.Raycast(o, fwd)->collider, wall.GetComponent<Collider>());
}

TEST(Raycast, ARayStartingInsideAColliderDoesNotHitIt) {
  // As a hovering droid casts down from its own centre.
  for (const char* shape : {"sphere", "box", "capsule"}) {
    PhysicsScene s;
    GameObject& droid = s.world.CreateObject("Droid");
    if (std::string(shape) == "sphere") droid.AddComponent<SphereCollider>().radius = 1.0f;
    if (std::string(shape) == "box") droid.AddComponent<BoxCollider>().size = Vec3(2.0f);
    if (std::string(shape) == "capsule") droid.AddComponent<CapsuleCollider>();
    droid.AddComponent<Rigidbody>().useGravity = false;
    // The top face lies at y = -2.5, hence the distance of 2.5 below. A hit on the droid's own
    // shape would come nearer and name the wrong collider.
    GameObject& ground = s.Box("Ground", {0, -3, 0}, false);
    const auto hit = s.physics.Raycast({0, 0, 0}, {0, -1, 0});
    ASSERT_TRUE(hit) << shape;
    EXPECT_EQ(hit->collider, ground.GetComponent<Collider>()) << shape;
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f) << shape;
  }
}

TEST(Raycast, BallsAndBoxesAreHitWhereTheRayMeetsTheirSurface) {
  struct Case {
    const char* what;
    bool ball;
    Vec3 at;
    float turnY;  // degrees
    bool hits;
    float distance;
    Vec3 normal;
  };
  // Balls have radius 0.5 and boxes a half side of 1. The off-centre ray passes 0.3 below the
  // ball's centre, so it enters sqrt(0.5^2 - 0.3^2) = 0.4 before it, at 9.6, with normal (0, -0.3,
  // -0.4) / 0.5. The turned box keeps its face 1 away from its centre along the tilted normal,
  // which is 1 / cos(30°) = 1.155 along the ray, so the hit is at about 8.845.
  const Case cases[] = {
      {"ball head on", true, {0, 0, 10}, 0, true, 9.5f, {0, 0, -1}},
      {"ball off centre", true, {0, 0.3f, 10}, 0, true, 9.6f, {0, -0.6f, -0.8f}},
      {"ball just missed", true, {0, 0.51f, 10}, 0, false, 0, {}},
      {"ball far away", true, {0, 0, 400}, 0, true, 399.5f, {0, 0, -1}},
      {"box face", false, {0, 0, 10}, 0, true, 9.0f, {0, 0, -1}},
      {"turned box face", false, {0, 0, 10}, 30, true, 10.0f - 1.0f / std::cos(glm::radians(30.0f)),
       {-0.5f, 0, -std::cos(glm::radians(30.0f))}},
      {"box just missed", false, {1.01f, 0, 10}, 0, false, 0, {}},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    GameObject& g = c.ball ? s.Sphere("Target", c.at, false) : s.Box("Target", c.at, false, Vec3(2.0f));
    g.transform().SetEulerAngles({0, c.turnY, 0});
    const auto hit = s.physics.Raycast({0, 0, 0}, {0, 0, 1}, 1000.0f);
    // Must be fatal: when a hit is expected but missing, going on would hide the failure behind
    // the continue below.
    ASSERT_EQ(hit.has_value(), c.hits) << c.what;
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
    // The ray runs from the origin along z, so the z of the point equals the distance.
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.what;
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f) << c.what;
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f) << c.what;
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-3f) << c.what;
  }
}

TEST(Raycast, AHitOnAChildColliderNamesItAndItsBody) {
  PhysicsScene s;
  GameObject& hero = s.world.CreateObject("Hero");
  hero.AddComponent<CapsuleCollider>();
  Rigidbody& body = hero.AddComponent<Rigidbody>();
  body.useGravity = false;
  GameObject& gun = s.world.CreateObject("Gun", &hero.transform());
  // The box reaches from z = -2.5 to -1.5, so a ray from z = -10 meets it after 7.5, before it
  // gets to the capsule.
  gun.transform().SetLocalPosition({0, 0, -2});
  gun.AddComponent<BoxCollider>();
  const auto hit = s.physics.Raycast({0, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, gun.GetComponent<Collider>()) << "the gun is in front of the hero";
  // The gun has no body of its own, so the hit must name the one on its parent.
  EXPECT_EQ(hit->rigidbody, &body);
  EXPECT_EQ(&hit->collider->transform(), &gun.transform());
  EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

TEST(Raycast, RaycastAllReturnsEveryColliderOnceNearestFirst) {
  PhysicsScene s;
  // Created out of order, so the expected A, B, C can only come from sorting by distance.
  s.Box("C", {0, 0, 9}, false);
  s.Box("A", {0, 0, 3}, false);
  s.Box("B", {0, 0, 6}, false);
  const auto hits = s.physics.RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name, "A");
  EXPECT_EQ(hits[1].collider->gameObject().name, "B");
  EXPECT_EQ(hits[2].collider->gameObject().name, "C");
}

// Keeps the order of the results, so the tests that compare these lists also check the order in
// which overlaps are returned.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
  std::vector<std::string> out;
  for (const Collider* c : cs) out.push_back(c->gameObject().name);
  return out;
}

TEST(OverlapSphere, SeesATriggerOnlyWhenAsked) {
  PhysicsScene s;
  // The zone covers x from 0.5 to 1.5 and the ball reaches x = -0.5, so both lie well within the
  // query's radius of 1. The zone comes first in the expected list because it was created first.
  s.Trigger("Zone", {1, 0, 0}, Vec3(1.0f));
  s.Sphere("Ball", {-1, 0, 0}, true);
  s.Box("Far", {10, 0, 0}, false);
  using Q = QueryTriggerInteraction;
  EXPECT_EQ(Names(s.physics.OverlapSphere({0, 0, 0}, 1.0f, kAllLayers, Q::Collide)),
            (std::vector<std::string>{"Zone", "Ball"}));
  EXPECT_EQ(Names(s.physics.OverlapSphere({0, 0, 0}, 1.0f, kAllLayers, Q::Ignore)), (std::vector<std::string>{"Ball"}));
}

TEST(OverlapSphere, CountsCollidersThatTouchOrLieInsideAndHonoursTheMask) {
  PhysicsScene s;
  s.Box("Big", {0, 0, 0}, false, Vec3(10.0f));   // the sphere is inside it
  s.Sphere("Edge", {2.9f, 0, 0}, false, 1.0f);   // centres 1.9 apart: 0.1 of overlap
  s.Sphere("Apart", {3.1f, 0, 0}, false, 1.0f);  // 0.1 of air
  // Its centre is sqrt(2) = 1.41 from the query's centre, less than the radii's sum of 1.5, so it
  // does overlap and only the mask keeps it out.
  GameObject& masked = s.Sphere("Masked", {0, 1, 0}, false, 0.5f);
  masked.layer = 12;
  EXPECT_EQ(Names(s.physics.OverlapSphere({1, 0, 0}, 1.0f, ~LayerMask::Bit(12))),
            (std::vector<std::string>{"Big", "Edge"}));
  // This point is inside Big as well, but the mask asks for layer 12 alone, so only Masked can
  // answer.
  EXPECT_TRUE(s.physics.CheckSphere({0, 1, 0}, 0.1f, LayerMask::Bit(12)));
}

TEST(Bounds, AreTheColliderBoxInWorldSpace) {
  PhysicsScene s;
  GameObject& box = s.Box("Box", {1, 2, 3}, false, {2, 4, 6});
  // The size halves to (1, 2, 3) and the centre offset from 2 to 1, which puts the bounds at y = 2
  // + 1 = 3, with x starting at 1 - 0.5 and z ending at 3 + 1.5.
  box.transform().SetLocalScale(Vec3(0.5f));
  box.GetComponent<BoxCollider>()->center = {0, 2, 0};
  s.physics.SyncTransforms();
  const Bounds b = box.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center.y, 3.0f, 1e-4f) << "centre offset scaled with the object";
  EXPECT_NEAR(b.min().x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.max().z, 4.5f, 1e-4f);
  box.transform().SetEulerAngles({0, 90, 0});
  // Read without another SyncTransforms, so the bounds must follow the turned transform by
  // themselves.
  const Bounds turned = box.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(turned.extents.x, 1.5f, 1e-4f) << "the box's z side now lies along x";
}

}  // namespace

namespace {

// A droid: a ball with a trigger sensor riding on it, and a second solid part.
struct Droid {
  // The scene's world holds these objects, so a Droid must not be used after its PhysicsScene is
  // gone.
  GameObject* root;
  Collider* hull;
  Collider* gun;
  Collider* sensor;
};

// The gun and the sensor have no Rigidbody of their own and belong to the root's body. The hull
// ends at z = 0.5, the gun spans 0.8 to 1.2 and the sensor surrounds both with radius 3. They are
// created in the order Droid, Gun, Sensor, which the overlap lists below rely on.
Droid MakeDroid(PhysicsScene& s) {
  GameObject& root = s.Sphere("Droid", {0, 0, 0});
  root.GetComponent<Rigidbody>()->useGravity = false;
  GameObject& gun = s.world.CreateObject("Gun", &root.transform());
  gun.transform().SetLocalPosition({0, 0, 1});
  gun.AddComponent<BoxCollider>().size = Vec3(0.4f);
  GameObject& sensor = s.world.CreateObject("Sensor", &root.transform());
  auto& zone = sensor.AddComponent<SphereCollider>();
  zone.radius = 3.0f;
  zone.isTrigger = true;
  return {&root, root.GetComponent<Collider>(), gun.GetComponent<Collider>(), &zone};
}

TEST(QueryIgnore, TheCasterPassesOverWhatItIgnores) {
  PhysicsScene s;
  const Droid droid = MakeDroid(s);
  s.Box("Wall", {0, 0, 8}, false);
  s.Steps(1);
  const Rigidbody& body = *droid.root->GetComponent<Rigidbody>();
  // Returns a name even for a miss, so a failed expectation prints what the ray met instead of
  // dereferencing an empty result.
  auto firstHit = [&](QueryIgnore ignore) {
    const auto hit = s.physics.Raycast(RayQuery{.origin = {0, 0, -0.2f}, .direction = {0, 0, 1}, .ignore = ignore});
    return hit ? hit->collider->gameObject().name : std::string("nothing");
  };
  EXPECT_EQ(firstHit({}), "Gun") << "the ray starts inside the hull and the sensor";
  // With the gun skipped nothing else of the droid stops the ray, because it starts inside the
  // other two parts.
  EXPECT_EQ(firstHit(*droid.gun), "Wall") << "one part of a body of several";
  EXPECT_EQ(firstHit(*droid.hull), "Gun");
  // Ignoring a body covers all colliders attached to it, while ignoring a collider covers just
  // that one.
  EXPECT_EQ(firstHit(body), "Wall") << "the whole body, its riding sensor too";

  auto overlapping = [&](QueryIgnore ignore) {
    std::array<Collider*, 8> found;
    // The sphere spans z from 0.2 to 0.8: it cuts into the hull, lies inside the sensor and just
    // reaches the gun's near face at 0.8.
    const int n = s.physics.OverlapSphere(SphereQuery{.center = {0, 0, 0.5f}, .radius = 0.3f, .ignore = ignore}, found);
    std::vector<std::string> names;
    // The returned count can be larger than the array, so it is capped before indexing.
    for (int i = 0; i < std::min<int>(n, 8); ++i) names.push_back(found[size_t(i)]->gameObject().name);
    return names;
  };
  EXPECT_EQ(overlapping({}), (std::vector<std::string>{"Droid", "Gun", "Sensor"}));
  EXPECT_EQ(overlapping(*droid.sensor), (std::vector<std::string>{"Droid", "Gun"}));
  EXPECT_EQ(overlapping(body), (std::vector<std::string>{}));
}

TEST(QueryIgnore, ASphereIgnoringTheBallItStartsInReachesTheWall) {
  PhysicsScene s;
  GameObject& ball = s.Sphere("Ball", {0, 0, 0});
  ball.GetComponent<Rigidbody>()->useGravity = false;
  s.Box("Wall", {0, 0, 10}, false);
  const auto hit = s.physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, QueryTriggerInteraction::UseGlobal,
                                     *ball.GetComponent<Collider>());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Wall");
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
}

TEST(Raycast, RaycastAllIntoShortStorageKeepsTheNearest) {
  PhysicsScene s;
  // The box at 9 is created first, so simply filling the storage in creation order would keep the
  // wrong hits.
  for (int z : {9, 3, 6, 12}) s.Box("At" + std::to_string(z), {0, 0, float(z)}, false);
  std::array<RaycastHit, 2> hits;
  // Four boxes lie on the ray but the result is 2, the number stored. OverlapSphere below differs:
  // it returns the full count even when the storage is shorter.
  ASSERT_EQ(s.physics.RaycastAll(RayQuery{.direction = {0, 0, 1}}, hits), 2);
  EXPECT_EQ(hits[0].collider->gameObject().name, "At3");
  EXPECT_EQ(hits[1].collider->gameObject().name, "At6");
  std::array<Collider*, 1> one;
  // The sphere spans z from 6 to 9 and so touches the boxes at 6 and 9.
  EXPECT_EQ(s.physics.OverlapSphere(SphereQuery{.center = {0, 0, 7.5f}, .radius = 1.5f}, one), 2)
      << "the count says how many touch";
  EXPECT_EQ(one[0]->gameObject().name, "At9") << "the first to join the world";
}

TEST(SphereCast, StopsWhereTheSphereFirstTouches) {
  PhysicsScene s;
  s.Box("Wall", {0, 0, 10}, false, Vec3(4, 4, 1));
  s.Sphere("Ball", {1.5f, 0, 5}, false, 0.5f);  // beside the ray: a ray misses it, a fat sphere not
  s.Sphere("Start", {0, 0, 0}, false, 1.0f);    // the sphere starts inside it
  const auto thin = s.physics.SphereCast(RayQuery{.direction = {0, 0, 1}}, 0.1f);
  ASSERT_TRUE(thin);
  EXPECT_EQ(thin->collider->gameObject().name, "Wall");
  // The distance is how far the sphere's centre travels: the wall's face at 9.5 less the radius of
  // 0.1. The reported point is on the wall itself, at 9.5.
  EXPECT_NEAR(thin->distance, 9.4f, 1e-3f);
  EXPECT_NEAR(thin->point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(thin->normal.z, -1.0f, 1e-3f);

  const auto fat = s.physics.SphereCast(RayQuery{.direction = {0, 0, 1}}, 1.2f);
  ASSERT_TRUE(fat);
  EXPECT_EQ(fat->collider->gameObject().name, "Ball");
  // Centres 1.7 apart at contact: the cast's centre is sqrt(1.7^2 - 1.5^2) = 0.8 short of z = 5.
  EXPECT_NEAR(fat->distance, 4.2f, 1e-3f);
  // The same cast first touches the ball after 4.2, beyond this reach of 3. The ball it starts
  // inside must not count as a hit either.
  EXPECT_FALSE(s.physics.SphereCast(RayQuery{.direction = {0, 0, 1}, .maxDistance = 3.0f}, 1.2f));
}

}  // namespace
