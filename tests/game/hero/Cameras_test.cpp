// The follow camera of the robot levels, the offset camera, the free camera and the attitude display.

#include "engine/ui/Text.h"
#include "game/hero/Cam.h"
#include "game/hero/ExclusiveMainCamera.h"
#include "game/hero/FlyCamera.h"
#include "game/hero/GyroscopeViewController.h"
#include "game/hero/RobotFixture.h"
#include "game/hero/cameraFollow.h"

namespace game::test {
namespace {

// Adds a follow camera to the robot scene, set up so that a single frame brings it to its final
// place.
class CamerasTest : public RobotFixture {
 protected:
  // Builds the camera with its player and camera point already assigned, so it does not have to
  // search for them. The point sits 1.5 above the robot's origin and turns with it.
  cameraFollow& Follow(bool behind = true) {
    eng::GameObject& point = world_.CreateObject("CamPoint", &robot_->transform());
    point.transform().SetLocalPosition({0, 1.5f, 0});
    eng::GameObject& cam = world_.CreateObject("FollowCam");
    cameraFollow& follow = cam.AddComponent<cameraFollow>();
    follow.Player = &robot_->gameObject();
    follow.playerCamPoint = &point;
    follow.followBehind = behind;
    follow.damping = 1000;          // one frame closes the whole gap
    follow.smoothRotation = false;
    return follow;
  }
};

TEST_F(CamerasTest, FollowFramesTheRobotOnFootAndTheMechOnceItHasControl) {
  cameraFollow& follow = Follow();
  // The quarter turn tells an offset in the point's own space from one in world space; with no
  // rotation the two would give the same position.
  robot_->transform().SetEulerAngles({0, 90, 0});
  Frames(1);
  const eng::Transform& point = follow.playerCamPoint->transform();
  EXPECT_TRUE(eng::math::Approximately(follow.transform().position(), point.TransformPoint({0, 1, -2})));
  EXPECT_EQ(follow.distance, 2);
  EXPECT_EQ(follow.height, 1);
  // Once the mech has control the camera switches its target and moves from 1 up and 2 back to 4
  // up and 6 back.
  Mount();
  Frames(1);
  EXPECT_EQ(follow.target.get(), mechObject_);
  EXPECT_TRUE(eng::math::Approximately(follow.transform().position(), mechObject_->transform().TransformPoint({0, 4, -6})));
  // Looks at the mech's root.
  const eng::Vec3 toMech = eng::math::Normalized(mechObject_->transform().position() - follow.transform().position());
  // The dot product of two unit vectors is 1 when they point the same way.
  EXPECT_NEAR(eng::math::Dot(follow.transform().forward(), toMech), 1, 1e-4f);
}

TEST_F(CamerasTest, FollowInFrontLooksBackAtTheTarget) {
  cameraFollow& follow = Follow(false);
  Frames(1);
  const eng::Transform& point = follow.playerCamPoint->transform();
  // The same distance and height as behind, with the sign of the depth turned round.
  EXPECT_TRUE(eng::math::Approximately(follow.transform().position(), point.TransformPoint({0, 1, 2})));
  EXPECT_LT(follow.transform().forward().z, -0.5f);
}

// A frame lasts 0.02 seconds, so a damping of 5 covers 0.02 * 5 = 0.1 of the gap.
TEST_F(CamerasTest, FollowGlidesByFrameTimeTimesDamping) {
  cameraFollow& follow = Follow();
  follow.damping = 5;
  follow.transform().SetPosition({0, 0, -10});
  // Taken before the frame, since the camera has moved by the time the result is compared.
  const eng::Vec3 start = follow.transform().position();
  Frames(1);
  const eng::Vec3 wanted = follow.playerCamPoint->transform().TransformPoint({0, 1, -2});
  EXPECT_TRUE(eng::math::Approximately(follow.transform().position(), eng::math::Lerp(start, wanted, 0.1f)));
}

TEST_F(CamerasTest, FollowFindsTheSpawnedRobotByItsTagAndItsCamPoint) {
  // Neither Player nor playerCamPoint is assigned in this test. The camera has to find the robot
  // by this tag and then its child by the name CamPoint.
  robot_->gameObject().tag = "Player";
  eng::GameObject& point = world_.CreateObject("CamPoint", &robot_->transform());
  point.transform().SetLocalPosition({0, 1.6f, 0});
  eng::GameObject& cam = world_.CreateObject("LevelCam");
  cameraFollow& follow = cam.AddComponent<cameraFollow>();
  Frames(1);
  EXPECT_EQ(follow.Player.get(), &robot_->gameObject());
  EXPECT_EQ(follow.playerCamPoint.get(), &point);
  EXPECT_EQ(follow.target.get(), &point);
}

TEST_F(CamerasTest, AnExclusiveCameraIsTheMainOneWhileEnabledAndShowsItsControls) {
  eng::GameObject& controls = world_.CreateObject("RobotControls");
  controls.SetActive(false);
  eng::GameObject& eagleControls = world_.CreateObject("EagleControls");
  eng::GameObject& levelCam = world_.CreateObject("RobotCamera");
  // Kept inactive while the components and name lists are filled in, so that switching it on below
  // is the first time they take effect.
  levelCam.SetActive(false);
  levelCam.tag = "MainCamera";
  eng::Camera& own = levelCam.AddComponent<eng::Camera>();
  ExclusiveMainCamera& exclusive = levelCam.AddComponent<ExclusiveMainCamera>();
  exclusive.shownWhileOn = {"RobotControls"};
  exclusive.hiddenWhileOn = {"EagleControls"};
  levelCam.SetActive(true);
  EXPECT_EQ(eng::Camera::main(world_), &own);
  EXPECT_FALSE(camera_->enabled());
  EXPECT_TRUE(controls.activeSelf());
  EXPECT_FALSE(eagleControls.activeSelf());
  // Switching off undoes the whole change: the earlier main camera returns and both sets of
  // controls swap back.
  levelCam.SetActive(false);
  EXPECT_EQ(eng::Camera::main(world_), camera_);
  EXPECT_FALSE(controls.activeSelf());
  EXPECT_TRUE(eagleControls.activeSelf());
}

// A scene wakes its objects in creation order, so the eagle's rig may switch its camera on after
// the robot's level camera took over; and a rig can be shown again later. Neither may draw.
TEST_F(CamerasTest, AnExclusiveCameraAlsoSilencesMainCamerasSwitchedOnAfterIt) {
  eng::GameObject& levelCam = world_.CreateObject("RobotCamera");
  levelCam.tag = "MainCamera";
  eng::Camera& own = levelCam.AddComponent<eng::Camera>();
  levelCam.AddComponent<ExclusiveMainCamera>();
  eng::GameObject& overlay = world_.CreateObject("Overlay");  // not a main camera: it keeps drawing
  eng::Camera& radar = overlay.AddComponent<eng::Camera>();
  radar.depth = 1;
  eng::GameObject& rig = world_.CreateObject("LateRig");
  rig.SetActive(false);
  rig.tag = "MainCamera";
  eng::Camera& late = rig.AddComponent<eng::Camera>();
  Frames(1);
  rig.SetActive(true);
  Frames(1);
  EXPECT_FALSE(late.enabled());
  EXPECT_EQ(eng::Camera::allCameras(world_), (std::vector<eng::Camera*>{&own, &radar}));
  levelCam.SetActive(false);
  EXPECT_TRUE(late.enabled());
  EXPECT_TRUE(camera_->enabled());
}

TEST_F(CamerasTest, CamClosesOnePercentOfTheGapPerFrameOfTwoHundredths) {
  eng::GameObject& target = world_.CreateObject("Target");
  eng::GameObject& cam = world_.CreateObject("OffsetCam");
  cam.transform().SetPosition({0, 5, -10});
  cam.AddComponent<Cam>().target = &target;
  Frames(1);  // measures the offset (0, 5, -10)
  target.transform().SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_NEAR(cam.transform().position().x, 0.1f, 1e-5f);
  Frames(1);
  EXPECT_NEAR(cam.transform().position().x, 0.199f, 1e-5f);
}

class FlyCameraTest : public RobotFixture {
 protected:
  // Runs one frame before returning, so the camera has already initialised itself from its
  // starting position.
  FlyCamera& Fly() {
    eng::GameObject& cam = world_.CreateObject("FlyCam");
    cam.transform().SetPosition({1, 2, 3});
    FlyCamera& fly = cam.AddComponent<FlyCamera>();
    Frames(1);
    return fly;
  }
};

TEST_F(FlyCameraTest, InitMakesATargetAndMeasuresFromIt) {
  FlyCamera& fly = Fly();
  // No target was assigned, so the camera made its own. The test stops here if it did not, since
  // the target is read next.
  ASSERT_TRUE(fly.target);
  EXPECT_EQ(fly.target->name, "Cam Target");
  EXPECT_NEAR(fly.distance, 5, 1e-4f);
  EXPECT_NEAR(fly.currentDistance, 5, 1e-2f);
  EXPECT_EQ(fly.targetRotationY, 180);
  EXPECT_EQ(fly.targetRotationX, 10);
}

TEST_F(FlyCameraTest, WithoutInputItStaysAtItsReferencePoseAndWHeldFliesSixTenthsOfTheWay) {
  FlyCamera& fly = Fly();
  Frames(5);
  EXPECT_TRUE(eng::math::Approximately(fly.transform().position(), {1, 2, 3}));
  EXPECT_NEAR(eng::math::Angle(fly.transform().rotation(), eng::math::kIdentity), 0, 0.01f);
  input_.SetKey(eng::KeyCode::W, true);
  // Ten frames are 0.2 seconds. The wanted position moves ahead by 2 in that time, and the camera
  // itself has covered 0.6 * 2 = 1.2 of it.
  Frames(10);
  EXPECT_NEAR(fly.targetPosition.z, 3 + 2, 1e-4f);
  EXPECT_NEAR(fly.transform().position().z, 3 + 1.2f, 1e-4f);
}

TEST_F(FlyCameraTest, OrbitPitchStopsAtItsLimits) {
  FlyCamera& fly = Fly();
  input_.SetMouseButton(2, true);
  input_.SetKey(eng::KeyCode::LeftAlt, true);
  // Mouse movements far beyond the range push the pitch to both ends. The absolute value is
  // compared, so the test does not fix which direction leads to which limit.
  for (float mouseY : {-100.0f, 100.0f}) {
    input_.SetAxisValue("Mouse Y", mouseY);
    Frames(3);
    EXPECT_EQ(std::fabs(fly.yDeg), 80);
  }
}

// One full turn is added or removed before clamping: -400 + 360 = -40 and 370 - 360 = 10. Angles
// within one turn, such as 100 and -90, go straight to the nearest limit.
TEST(FlyCameraClamp, UnwrapsOnceThenClamps) {
  EXPECT_EQ(FlyCamera::ClampAngle(-400, -80, 80), -40);
  EXPECT_EQ(FlyCamera::ClampAngle(370, -80, 80), 10);
  EXPECT_EQ(FlyCamera::ClampAngle(100, -80, 80), 80);
  EXPECT_EQ(FlyCamera::ClampAngle(-90, -80, 80), -80);
}

class AttitudeTest : public RobotFixture {
 protected:
  // Builds the display without a vehicle; a test assigns TargetPlayer itself.
  GyroscopeViewController& Display() {
    eng::GameObject& hud = world_.CreateObject("Gyroscope");
    GyroscopeViewController& gyro = hud.AddComponent<GyroscopeViewController>();
    gyro.VerticalAngle = &world_.CreateObject("VerticalAngle", &hud.transform()).AddComponent<eng::Text>();
    gyro.HorisontalAngle = &world_.CreateObject("HorisontalAngle", &hud.transform()).AddComponent<eng::Text>();
    gyro.Vertical = &world_.CreateObject("Vertical", &hud.transform());
    gyro.Horisontal = &world_.CreateObject("Horisontal", &hud.transform());
    // A position other than zero shows where the Vertical marker gets its sideways place from: it
    // is expected at the same 12 below.
    gyro.Horisontal->transform().SetLocalPosition({12, 0, 0});
    return gyro;
  }
};

TEST_F(AttitudeTest, ShowsPitchAndRollOfTheVehicle) {
  GyroscopeViewController& gyro = Display();
  Frames(1);  // no vehicle yet: nothing changes
  EXPECT_EQ(gyro.VerticalAngle->text, "");
  gyro.TargetPlayer = mechObject_;
  // A turn about the upright axis must change neither of the two angles.
  mechObject_->transform().SetEulerAngles({0, 30, 0});
  // Called directly instead of stepping a frame, so nothing but the display runs between setting
  // the angles and reading them.
  gyro.Update();
  EXPECT_EQ(gyro.VerticalAngle->text, "0*");
  EXPECT_EQ(gyro.HorisontalAngle->text, "0*");
  EXPECT_TRUE(eng::math::Approximately(gyro.Vertical->transform().localPosition(), {12, 0, 0}));
  mechObject_->transform().SetEulerAngles({20.7f, 0, 0});  // nose down
  gyro.Update();
  EXPECT_EQ(gyro.VerticalAngle->text, "20*");
  // The marker moves 1.5 units per degree, 20.7 * 1.5 = 31.05. It uses the exact angle, while the
  // label drops the fraction.
  EXPECT_NEAR(gyro.Vertical->transform().localPosition().y, 31.05f, 0.01f);
  mechObject_->transform().SetEulerAngles({0, 0, -15.5f});  // rolled
  gyro.Update();
  // The label shows the roll with its sign reversed, so -15.5 reads 15. The marker turns with the
  // vehicle, and its angle reads back between 0 and 360 as 344.5.
  EXPECT_EQ(gyro.HorisontalAngle->text, "15*");
  EXPECT_NEAR(gyro.Horisontal->transform().localEulerAngles().z, 360 - 15.5f, 0.05f);
  // The fraction is cut off towards zero, so -3.9 gives -3 and not -4.
  EXPECT_EQ(GyroscopeViewController::Label(-3.9f), "-3*");
}

}  // namespace
}  // namespace game::test
