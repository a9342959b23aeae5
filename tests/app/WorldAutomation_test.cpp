// Script actions reach the world the way a player's devices or the channel SDK would, and game
// code sees them in the same frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/WorldAutomation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// What game code reads from the input model in each frame's Update.
class InputReader : public eng::Component {
 public:
  // Takes one sample of each query per frame, so index i in all three vectors is the i-th frame
  // stepped since the component was added. A test can therefore compare a whole vector with the
  // expected history.
  void Update() override {
    const eng::Input& input = eng::Input::Of(world());
    keyDown.push_back(input.GetKeyDown(eng::KeyCode::E));
    fireDown.push_back(input.GetButtonDown("Fire1"));
    vertical.push_back(input.GetAxis("Vertical"));
  }
  std::vector<bool> keyDown, fireDown;
  std::vector<float> vertical;
};

// Registers its method under the name "callMsg" when constructed, so that a message can reach it
// by that string alone. Arguments are kept in order of arrival, which lets a test check both the
// text and the number of deliveries.
class Receiver : public eng::Component {
 public:
  Receiver() { OnMessage("callMsg", &Receiver::callMsg); }
  void callMsg(const std::string& info) { received.push_back(info); }
  std::vector<std::string> received;
};

// Fields beyond these three keep their ScriptAction defaults, and the tests lean on that: a Key or
// Button action whose `down` is never set serves as the release.
ScriptAction Action(double t, ScriptActionKind kind, std::string name) {
  ScriptAction a;
  a.t = t;
  a.kind = kind;
  a.name = std::move(name);
  return a;
}

class Automation : public testing::Test {
 protected:
  // Hands the actions to the world's runner with `automation` as their target, then steps the
  // given number of 1/60 s frames. Assertions made afterwards see the input state left by the last
  // of those frames, so the frame count is part of each test.
  void Play(std::vector<ScriptAction> actions, int frames) {
    world.system<ScriptRunner>().Play(std::move(actions), automation);
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }

  // `automation` is built from `world`, so `world` must stay declared first: members are
  // constructed in order of declaration and destroyed in reverse.
  eng::World world;
  WorldAutomation automation{world};
};

// The samples come from a component's Update, so the actions must already be applied when Update
// runs in their frame; one step later, the `true` and 0.5 would move to the third sample. The down
// queries are true for one frame only, although neither the key nor the button is released here.
TEST_F(Automation, KeyButtonAndAxisAreSeenInTheFrameTheyArriveIn) {
  InputReader& reader = world.CreateObject("Reader").AddComponent<InputReader>();
  ScriptAction key = Action(0.02, ScriptActionKind::Key, "E");
  key.down = true;
  ScriptAction fire = Action(0.02, ScriptActionKind::Button, "Fire1");
  fire.down = true;
  ScriptAction axis = Action(0.02, ScriptActionKind::Axis, "Vertical");
  axis.value = 0.5f;
  Play({key, fire, axis}, 3);  // 0.02 s falls in the second frame

  EXPECT_EQ(reader.keyDown, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(reader.fireDown, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(reader.vertical, (std::vector<float>{0.0f, 0.5f, 0.5f}));  // held until changed
}

// Scripts measure y downwards from the top edge while the input model measures it upwards from the
// bottom, so y = 20 must read back as the screen height minus 20. x is the same in both.
TEST_F(Automation, ThePointerCountsFromTheTopLeftAndTheMouseButtonsPressWhereItIs) {
  ScriptAction point = Action(0, ScriptActionKind::Pointer, "");
  point.x = 100;
  point.y = 20;
  ScriptAction press = Action(0, ScriptActionKind::Mouse, "right");
  press.mouseButton = 1;
  press.down = true;
  Play({point, press}, 1);
  const eng::Input& input = eng::Input::Of(world);
  EXPECT_EQ(input.mousePosition(), eng::Vec2(100, static_cast<float>(world.app().screenHeight) - 20));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_TRUE(input.GetButton("Fire2")) << "the right button is bound to Fire2 by the default table";
}

// The press and the release spell the key differently on purpose: both names have to resolve to
// LeftControl, or the key would still be held at the end. The release falls due after about three
// frames, and five are run so that it has arrived.
TEST_F(Automation, ReleasingAKeyEndsIt) {
  ScriptAction press = Action(0, ScriptActionKind::Key, "left ctrl");
  press.down = true;
  ScriptAction release = Action(0.05, ScriptActionKind::Key, "LeftControl");
  Play({press, release}, 5);

  EXPECT_FALSE(eng::Input::Of(world).GetKey(eng::KeyCode::LeftControl));
}

// The path is made of object names from the root down, one for each parent. Two frames are run for
// a click due in the first, so a count of exactly 1 also shows that an action is not repeated in
// the next frame.
TEST_F(Automation, ClickPressesTheButtonAtThePath) {
  world.app().screenWidth = 1280;
  world.app().screenHeight = 720;
  eng::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<eng::RectTransform>();
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& panel = world.CreateObject("LevelsPanel", &canvas.transform());
  // Anchors from {0, 0} to {1, 1} stretch the panel with its parent, so the fixed-size button
  // inside it has an area to lie in.
  panel.AddComponent<eng::RectTransform>().SetAnchors({0, 0}, {1, 1});
  eng::GameObject& three = world.CreateObject("3", &panel.transform());
  three.AddComponent<eng::RectTransform>().sizeDelta = {40, 40};
  three.AddComponent<eng::Image>();
  int clicks = 0;
  three.AddComponent<eng::Button>().onClick.AddListener([&clicks] { ++clicks; });

  Play({Action(0, ScriptActionKind::Click, "Canvas/LevelsPanel/3")}, 2);

  EXPECT_EQ(clicks, 1);
}

// Sending looks the receiver up by object name, and that lookup must also cover objects marked
// with DontDestroyOnLoad.
TEST_F(Automation, SendReachesAnObjectThatSurvivesSceneChanges) {
  eng::GameObject& object = world.CreateObject("ClientIdeMessage");
  Receiver& receiver = object.AddComponent<Receiver>();
  world.DontDestroyOnLoad(object);
  ScriptAction send = Action(0, ScriptActionKind::Send, "ClientIdeMessage");
  send.message = "callMsg";
  send.argument = "ok";
  Play({send}, 1);

  EXPECT_EQ(receiver.received, std::vector<std::string>{"ok"});
}

// Lines with the same `t` apply in file order within one frame: a tap (down then up) is still
// seen, as a press and a release in that frame and nothing the next.
TEST_F(Automation, ATapWithinOneFrameIsSeenForThatFrameOnly) {
  ScriptAction press = Action(0.02, ScriptActionKind::Key, "E");
  press.down = true;
  ScriptAction release = Action(0.02, ScriptActionKind::Key, "E");
  ScriptAction firePress = Action(0.02, ScriptActionKind::Button, "Fire1");
  firePress.down = true;
  ScriptAction fireRelease = Action(0.02, ScriptActionKind::Button, "Fire1");
  world.time().timeScale = 0;  // a paused game still reads its menus' keys
  // The second of these two frames is the one that reaches 0.02 s, so the checks below look at the
  // tap's own frame. A third frame here would already have cleared the down and up flags.
  Play({press, release, firePress, fireRelease}, 2);
  const eng::Input& input = eng::Input::Of(world);
  EXPECT_TRUE(input.GetKeyDown(eng::KeyCode::E));
  EXPECT_TRUE(input.GetKeyUp(eng::KeyCode::E));
  EXPECT_FALSE(input.GetKey(eng::KeyCode::E));
  EXPECT_TRUE(input.GetButtonDown("Fire1"));
  EXPECT_TRUE(input.GetButtonUp("Fire1"));
  // No action is due in this step, so it shows that the press and release flags last one frame
  // even while timeScale is 0.
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(input.GetKeyDown(eng::KeyCode::E));
  EXPECT_FALSE(input.GetKeyUp(eng::KeyCode::E));
  EXPECT_FALSE(input.GetButtonDown("Fire1"));
  EXPECT_FALSE(input.GetButtonUp("Fire1"));
}

// The inactive object is created first, so a lookup that took the first object of that name would
// deliver to the wrong one. Exactly one receiver may get the message.
TEST_F(Automation, SendPrefersTheActiveObjectOfThatName) {
  eng::GameObject& hidden = world.CreateObject("Receiver");
  Receiver& hiddenReceiver = hidden.AddComponent<Receiver>();
  hidden.SetActive(false);
  Receiver& shownReceiver = world.CreateObject("Receiver").AddComponent<Receiver>();
  ScriptAction send = Action(0, ScriptActionKind::Send, "Receiver");
  send.message = "callMsg";
  send.argument = "ok";
  Play({send}, 1);

  EXPECT_EQ(shownReceiver.received, std::vector<std::string>{"ok"});
  EXPECT_TRUE(hiddenReceiver.received.empty());
}

// The capture has to exist before Play, since the warning is logged while the frame runs. The text
// names both the object and the message, which is what a script's writer needs to find the line.
TEST_F(Automation, SendToAMissingObjectIsAWarning) {
  eng::LogCapture log;
  ScriptAction send = Action(0, ScriptActionKind::Send, "Nobody");
  send.message = "callMsg";
  Play({send}, 1);

  EXPECT_EQ(log.count(eng::LogLevel::Warning, "no object named Nobody for message callMsg"), 1);
}

// Quitting shows up as a flag and an exit code on the application; the step still returns
// normally, so both can be read afterwards.
TEST_F(Automation, QuitAsksTheApplicationToQuit) {
  Play({Action(0, ScriptActionKind::Quit, "")}, 1);

  EXPECT_TRUE(world.app().quitRequested);
  EXPECT_EQ(world.app().exitCode, 0);
}

// Check returns a reason when it refuses an action and nothing when it accepts it, so EXPECT_FALSE
// means accepted. Mouse0 passes as a key name too.
TEST_F(Automation, CheckRefusesKeysAxesAndButtonsThatNothingDefines) {
  EXPECT_FALSE(automation.Check(Action(0, ScriptActionKind::Key, "space")));
  EXPECT_FALSE(automation.Check(Action(0, ScriptActionKind::Key, "Mouse0")));
  EXPECT_FALSE(automation.Check(Action(0, ScriptActionKind::Axis, "Vertical")));
  EXPECT_FALSE(automation.Check(Action(0, ScriptActionKind::Button, "Fire1")));
  struct Case {
    ScriptActionKind kind;
    std::string name;
    std::string reason;
  };
  // Names must match exactly: "fire1" is refused although "Fire1" passes above. The reasons are
  // searched for as parts of the message, and the axis one stops after "Vertical" so that the
  // table may list more axes behind it.
  const Case misspelt[] = {
      {ScriptActionKind::Key, "Shift", "unknown key \"Shift\""},
      {ScriptActionKind::Axis, "Vertcal", "unknown axis \"Vertcal\" (the input table has \"Horizontal\", \"Vertical\""},
      {ScriptActionKind::Button, "fire1", "unknown button \"fire1\""},
  };
  for (const Case& c : misspelt) {
    const std::optional<std::string> problem = automation.Check(Action(0, c.kind, c.name));
    // Must stay an ASSERT: the next line dereferences `problem`, which is empty if the name was
    // accepted.
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
  }
}

}  // namespace
}  // namespace app
