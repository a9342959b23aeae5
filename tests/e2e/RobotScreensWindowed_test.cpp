// The robot level in a window on a private virtual display: the follow camera behind the robot
// walking on foot, and behind the mech the robot drives. The level also holds the eagle's camera
// rig, which follows the hero from far behind and above: only the follow camera may draw.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "Screenshot.h"
#include "content/catalog/Robots.h"
#include "engine/math/Math.h"
#include "game/hero/LocomotionPlayer.h"
#include "game/hero/cameraFollow.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct Screen {
  Screenshot shot;
  nlohmann::json state;
  std::string log;
};

// Walks the robot forward in level 7, in a window, for `seconds`, pressing E every 0.1 s from
// `mountFrom` (E only counts at the mech's mount point, so a slow machine whose game clock lags
// still climbs in), and keeps the last frame and the snapshot.
Screen PlayLevel7(const TempDirectory& work, double seconds, double mountFrom) {
  std::string script = R"({"t":0.5,"axis":"Vertical","value":1})" "\n";
  for (double t = mountFrom; t < seconds; t += 0.1) {
    const std::string at = std::to_string(t);
    script += R"({"t":)" + at + R"(,"key":"E","down":true})" "\n" + R"({"t":)" + std::to_string(t + 0.05) + R"(,"key":"E","down":false})" "\n";
  }
  const std::string png = (work / "robot.png").string();
  const std::string snapshot = (work / "s.json").string();
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "7", "--seconds", std::to_string(seconds), "--script",
                                 WriteFile(work, "part.jsonl", script), "--screenshot", png, "--dump-state", snapshot},
                                work, kVirtualDisplay);
  Screen screen;
  screen.log = run.out + run.err;
  EXPECT_EQ(run.exitCode, 0) << screen.log;
  screen.state = nlohmann::json::parse(ReadFile(snapshot), nullptr, false);
  screen.shot = ReadScreenshot(png);
  return screen;
}

eng::Vec3 Triple(const nlohmann::json& v) {
  return v.is_array() && v.size() == 3 ? eng::Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()) : eng::Vec3(NAN);
}

std::string Text(const eng::Vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

bool RobotArmour(int r, int g, int b) { return b > 120 && r > 90 && g < r && g < b - 40; }
// The mech's olive-grey hull, unlike the grass (much greener than red) and the sky (blue).
bool MechHull(int r, int g, int b) { return r > 70 && std::abs(r - g) < 25 && b < g; }

// Where the follow camera heads, from the robot's own position, in the robot's axes. On foot: the
// point behind and above the robot's camera point. Seated: behind and above the mech's root, which
// lies below the seat the robot sits on (raised a little off it).
eng::Vec3 OnFootFraming() {
  return content::catalog::RobotHero().camPoint + eng::Vec3(0, game::cameraFollow::kRobotHeight, -game::cameraFollow::kRobotDistance);
}
eng::Vec3 DrivingFraming() {
  const eng::Vec3 seated = content::catalog::Mech().seat + eng::Vec3(0, game::LocomotionPlayer::kSeatRaise, 0);
  return eng::Vec3(0, game::cameraFollow::kMechHeight, -game::cameraFollow::kMechDistance) - seated;
}

TEST(RobotScreensWindowed, OnlyTheFollowCameraDrawsTheRobotOnFootAndTheMechItDrives) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  struct Case {
    const char* what;
    double seconds, mountFrom;
    const char* expectedLine;
    bool driving;
    eng::Vec3 framing;               // the camera's place from the robot, in the robot's axes
    int x0, y0, x1, y1;              // where the subject fills the picture
    std::function<bool(int, int, int)> subject;
    int least;                       // pixels of the subject there, at the least
  };
  const Case cases[] = {
      // Walking towards the mech: 2 m behind the robot, its purple armour fills the middle (seen
      // from the eagle's rig it is a small figure far ahead).
      {"on foot", 2.5, 100, "", false, OnFootFraming(), 520, 240, 760, 540, RobotArmour, 20000},
      // Driving forward (6.5 s after climbing in at about 3 s): higher and further back, looking
      // down along the hull, which fills the top of the middle.
      {"in the mech", 13, 2, "[info] Robot drives Mech1", true, DrivingFraming(), 520, 0, 760, 200, MechHull, 36000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory work;
    const Screen screen = PlayLevel7(work, c.seconds, c.mountFrom);
    if (*c.expectedLine) {
      EXPECT_NE(screen.log.find(c.expectedLine), std::string::npos) << screen.log;
    }
    ASSERT_TRUE(screen.state.is_object()) << screen.log;
    const nlohmann::json& robot = screen.state["robot"];
    const nlohmann::json& camera = screen.state["view"]["camera"];
    ASSERT_TRUE(robot.is_object() && camera.is_object()) << screen.state.dump(2);
    EXPECT_EQ(robot["switchCam"], c.driving);
    // The picture is the follow camera's, and that camera stands where its framing puts it (it
    // trails by the little its damping lets the subject gain).
    EXPECT_EQ(camera["object"], "RobotCamera");
    const eng::Quat heading = eng::math::Euler(0, robot["heading"].get<float>(), 0);
    const eng::Vec3 wanted = Triple(robot["position"]) + heading * c.framing;
    const eng::Vec3 at = Triple(camera["position"]);
    EXPECT_LT(eng::math::Distance(at, wanted), 1.0f) << "camera at " << Text(at) << ", its framing at " << Text(wanted);
    // And the subject is as large on screen as that framing makes it.
    ASSERT_EQ(screen.shot.width, 1280);
    ASSERT_EQ(screen.shot.height, 720);
    EXPECT_GT(screen.shot.Count(c.x0, c.y0, c.x1, c.y1, c.subject), c.least);
  }
}

}  // namespace
}  // namespace e2e
