// The radar: blips within range and arrows outside, its view in the lower-left corner, targets
// that register once and leave with their objects, and binding to the hero.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/PlayerController.h"
#include "game/hud/RadarSystem.h"

namespace game::test {
namespace {

using radar::RadarItem;
using radar::RadarSystem;
using radar::RadarTargetType;

class RadarTest : public ::testing::Test {
 protected:
  RadarTest() {
    world_.app().screenWidth = 1280;
    world_.app().screenHeight = 720;
    for (const char* icon : {"Blip", "Arrow"}) {
      world_.templates().Add(icon, [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
        root.AddComponent<eng::Image>();
      });
    }
    eng::GameObject& holder = world_.CreateObject("RadarHolder");
    eng::GameObject& view = world_.CreateObject("RadarCamera", &holder.transform());
    view.AddComponent<eng::Camera>();
    radar_ = &view.AddComponent<RadarSystem>();
    radar_->EnemyPoint.name = "Blip";
    radar_->EnemyTarget.name = "Arrow";
    radar_->Root = &world_.CreateObject("Root");
    eng::GameObject& background = world_.CreateObject("Background");
    background.AddComponent<eng::RectTransform>().sizeDelta = {200, 200};
    radar_->Backgroung = &background.AddComponent<eng::Image>();
    radar_->RadarTypeInfo = {{RadarTargetType::Simple, eng::Sprite::Named("dot"), eng::Sprite::Named("arrow")},
                             {RadarTargetType::Turrel, eng::Sprite::Named("turret"), eng::Sprite::Named("turret arrow")}};
    eng::GameObject& hero = world_.CreateObject("Hero");
    player_ = &hero.AddComponent<PlayerController>();
  }
  eng::GameObject& Target(const char* name, const eng::Vec3& at, RadarTargetType type = RadarTargetType::Simple) {
    eng::GameObject& t = world_.CreateObject(name);
    t.transform().SetPosition(at);
    t.AddComponent<RadarItem>().TargetType = type;
    return t;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.02);
  }
  bool Shown(const eng::Ref<eng::GameObject>& icon) const { return icon && icon->activeSelf(); }

  eng::World world_;
  eng::LogCapture log_;
  RadarSystem* radar_ = nullptr;
  PlayerController* player_ = nullptr;
};

TEST_F(RadarTest, BlipsInsideTheRangeAndArrowsFromExactlyOnePointZeroFiveTimesIt) {
  radar_->SetPlayer(*player_);
  // The radar hangs RadarDistance (100) above each target: the 1.05 limit lies sqrt(1.05² - 1) x 100
  // to the side.
  const float limit = 100 * std::sqrt(1.05f * 1.05f - 1);
  eng::GameObject& below = Target("Below", {0, 0, 0});
  eng::GameObject& inside = Target("Inside", {limit - 0.5f, 7, 0});
  eng::GameObject& edge = Target("Edge", {0, 0, -limit});
  eng::GameObject& far = Target("Far", {300, 0, 0});
  Steps(2);
  EXPECT_EQ(radar_->targetCount(), 4);
  for (eng::GameObject* t : {&below, &inside}) {
    SCOPED_TRACE(t->name);
    EXPECT_TRUE(Shown(radar_->IconsOf(*t)->EnemyPoint));
    EXPECT_FALSE(Shown(radar_->IconsOf(*t)->EnemyArrow));
  }
  for (eng::GameObject* t : {&edge, &far}) {
    SCOPED_TRACE(t->name);
    EXPECT_TRUE(Shown(radar_->IconsOf(*t)->EnemyArrow));
    EXPECT_FALSE(Shown(radar_->IconsOf(*t)->EnemyPoint));
  }
  // Straight below: the middle of the 200-pixel view, ((100 - 200) x 0.5) on both axes.
  const eng::Vec2 centre = radar_->IconsOf(below)->EnemyPoint->GetComponent<eng::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(centre.x, -50, 0.5f);
  EXPECT_NEAR(centre.y, -50, 0.5f);
  // The radar's view: 200 x 200 pixels in the lower-left corner, looking down, turned with the hero.
  const eng::Rect view = radar_->gameObject().GetComponent<eng::Camera>()->rect;
  EXPECT_FLOAT_EQ(view.width, 200.0f / 1280);
  EXPECT_FLOAT_EQ(view.height, 200.0f / 720);
  EXPECT_NEAR(radar_->transform().eulerAngles().x, 90, 0.01f);
  // The far target lies along +x, a quarter turn right of the hero's heading: the arrow turns 90
  // degrees about -z (clockwise on the screen), which reads 270 about z.
  EXPECT_NEAR(eng::math::EulerAngles(radar_->IconsOf(far)->EnemyArrow->transform().localRotation()).z, 270, 0.5f);
}

TEST_F(RadarTest, RegistersOnceUsesTheFirstIconsForAnUnknownTypeAndForgetsDestroyedTargets) {
  radar_->SetPlayer(*player_);
  eng::GameObject& turret = Target("Turret", {5, 0, 5}, RadarTargetType::Turrel);
  eng::GameObject& building = Target("Building", {-5, 0, 5}, RadarTargetType::Building);
  Steps(1);
  radar_->AddTarget(&turret);
  radar_->AddTarget(static_cast<RadarItem*>(nullptr));
  EXPECT_EQ(radar_->targetCount(), 2);
  EXPECT_EQ(radar_->IconsOf(turret)->EnemyPoint->GetComponent<eng::Image>()->sprite.name, "turret");
  EXPECT_EQ(radar_->IconsOf(building)->EnemyPoint->GetComponent<eng::Image>()->sprite.name, "dot");
  EXPECT_EQ(radar_->IconsOf(building)->EnemyArrow->GetComponent<eng::Image>()->sprite.name, "arrow");
  const eng::Ref<eng::GameObject> blip = radar_->IconsOf(turret)->EnemyPoint;
  world_.Destroy(turret);
  Steps(2);
  EXPECT_EQ(radar_->targetCount(), 1);
  EXPECT_FALSE(blip);  // its icons went with it
  eng::GameObject& plain = world_.CreateObject("Plain");
  radar_->AddTarget(&plain);  // nothing tells the radar when it goes
  EXPECT_TRUE(log_.contains("Plain has no AdventureBehaviour"));
  EXPECT_EQ(radar_->targetCount(), 1);
}

TEST_F(RadarTest, BindsToTheHeroAndWithoutOneWarnsOnceAndDrawsNothing) {
  Steps(3);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "RadarSystem: no hero"), 1);
  EXPECT_EQ(RadarSystem::runtime(), radar_);
  radar_->SetPlayer(*player_);
  EXPECT_TRUE(radar_->transform().parent()->gameObject().activeSelf());
  player_->transform().SetPosition({4, 10, 6});
  Steps(1);
  EXPECT_EQ(radar_->transform().position(), eng::Vec3(4, 110, 6));
  radar_->DeletePlayer(*player_);
  EXPECT_FALSE(radar_->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(radar_->PlayerTarget);
}

}  // namespace
}  // namespace game::test
