/*
 * Checks the receiver that takes the SDK's named messages and passes them on. A request made
 * through ClientIdeSystem::Control leaves a callback pending, and a later reply is parsed, stored
 * where it holds settings, and handed to that callback. Channel requests queue up, while a new
 * video request replaces the old one. Malformed replies must log an error and still leave usable
 * values. Ad messages go to a view in the scene instead of a callback. The receiver itself
 * survives scene changes and stays the only one.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/channel/ChannelFixture.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/channel/NativeAdViews.h"
#include "CaseName.h"

using namespace game;

namespace {

class Receiver : public test::ChannelFixture {
 protected:
  // Leaves a channel request pending that appends its answer. The vector is captured by reference,
  // so it must live until the request is answered.
  void RequestChannel(std::vector<ChannelObj>& into) {
    ClientIdeSystem::Control("onChannelInfo", [&into](const ChannelObj& c) { into.push_back(c); });
  }
};

TEST_F(Receiver, StartsWithDefaultsSendsOnReadyOnceAndSurvivesSceneLoads) {
  world_.LoadScene("Other");
  world_.Step(1.0 / 60.0);
  // Two steps are needed afterwards: the copy wakes in the first and is gone after the second.
  world_.LoadScene("StartUp");  // the start-up scene again: its copy of the receiver must go
  world_.Step(1.0 / 60.0);
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver_);
  EXPECT_EQ(world_.FindObjectsOfType<ClientIdeMessage>().size(), 1u);
  EXPECT_TRUE(Sent().empty()) << "the second copy sends nothing";
  // The fixture cleared the log after the first receiver woke, so this one line belongs to the
  // copy.
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "] Awake"), 1) << "the copy wakes, then destroys itself";
  EXPECT_EQ(receiver_->initChannel, Channel::Null);
  EXPECT_EQ(receiver_->platform, Platform::Null);
}

TEST_F(Receiver, RepliesInTheFrameAfterASecondCopyWokeReachTheFirstReceiver) {
  std::vector<ChannelObj> got;
  world_.LoadScene("StartUp");  // its copy wakes at the end of this frame and goes at the end of the next
  world_.Step(1.0 / 60.0);
  RequestChannel(got);
  // For this one frame two objects carry the name the message is addressed to. The copy has no
  // pending request, so a reply delivered to it would be lost.
  Reply("callChannel", R"({"channelName":"oppo"})");
  ASSERT_EQ(got.size(), 1u) << "the reply went to the copy";
  EXPECT_EQ(got[0].initChannel, Channel::oppo);
  EXPECT_EQ(receiver_->initChannel, Channel::oppo);
}

// Sets up its own world instead of using the fixture, which clears the log and the bridge after
// start-up and would wipe out exactly what is checked here.
TEST(ReceiverStart, TheFirstReceiverSendsOnReadyAndLogsItsWake) {
  eng::LogCapture log;
  {
    eng::World world;
    auto bridge = std::make_unique<eng::RecordingBridge>();
    // The raw pointer is taken before the bridge is moved away; from then on the installed bridge
    // owns the object.
    eng::RecordingBridge* recorder = bridge.get();
    eng::ActivityBridge::Install(std::move(bridge));
    world.sceneRegistry().Add("StartUp", [](eng::Scene& scene) {
      scene.CreateObject("ClientIdeMessage").AddComponent<ClientIdeMessage>();
    });
    world.LoadSceneImmediately(0);
    ASSERT_EQ(recorder->calls().size(), 1u);
    EXPECT_EQ(recorder->calls()[0].method, "onReady");
    EXPECT_EQ(recorder->calls()[0].argument, "");
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, eng::LogLevel::Warning);
    EXPECT_TRUE(lines[0].text.starts_with("ClientIdeMessage[")) << lines[0].text;
    EXPECT_TRUE(lines[0].text.ends_with("] Awake")) << lines[0].text;
    // The receiver has moved into the persistent scene, which is what lets it survive scene loads.
    EXPECT_EQ(world.persistentScene().objectCount(), 1u);
  }
}

TEST_F(Receiver, TwoChannelRequestsAreAnsweredInOrder) {
  std::vector<ChannelObj> got;
  RequestChannel(got);
  // Requests are not merged: each reply answers the oldest one still waiting, so the first reply
  // must raise the count by one only.
  RequestChannel(got);
  Reply("callChannel", R"({"channelName":"huawei","mail":"a@b.c","moreGames":true,"platform":"Android"})");
  ASSERT_EQ(got.size(), 1u);
  Reply("callChannel", R"({"channelName":"oppo_rpk","showExit":true,"platform":"Rpk"})");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].initChannel, Channel::huawei);
  EXPECT_EQ(got[0].mail, "a@b.c");
  EXPECT_TRUE(got[0].moreGames);
  EXPECT_EQ(got[0].platform, Platform::Android);
  EXPECT_EQ(got[1].initChannel, Channel::oppo_rpk);
  EXPECT_EQ(got[1].mail, "") << "a missing key gives the default, not the last value";
  EXPECT_FALSE(got[1].moreGames);
  EXPECT_TRUE(got[1].showExit);
  EXPECT_EQ(got[1].platform, Platform::Rpk);
  // The queue is empty by now; the settings are still taken, but no callback runs.
  Reply("callChannel", "{}");
  EXPECT_EQ(got.size(), 2u) << "a reply without a pending request answers nobody";
}

TEST_F(Receiver, EmptySettingsKeepTheLastOnesAndEmptyObjectResetsToDefaults) {
  std::vector<ChannelObj> got;
  Reply("callChannel", R"({"channelName":"vivo","mail":"m","showMail":true,"showAdIcon":true})");
  RequestChannel(got);
  // An empty text means no new settings, so the request is answered with those from the vivo reply
  // above. An empty JSON object is a valid reply in which every key is missing, so each field goes
  // back to its default.
  Reply("callChannel", "");
  EXPECT_TRUE(log_.contains("使用默认参数"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].initChannel, Channel::vivo);
  EXPECT_TRUE(got[0].showMail);
  RequestChannel(got);
  Reply("callChannel", "{}");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].initChannel, Channel::Null);
  EXPECT_EQ(got[1].platform, Platform::Null);
  EXPECT_EQ(got[1].mail, "");
  EXPECT_FALSE(got[1].showMail || got[1].showAdIcon || got[1].moreGames || got[1].ysclBtn || got[1].showLogout ||
               got[1].showExit);
}

// Each switch on its own: the right key reaches the right field of the receiver and of the
// settings handed to the callback, and no other.
TEST_F(Receiver, EachSwitchKeyReachesItsOwnField) {
  using Switches = std::array<bool, 6>;
  // Works for both the receiver and the settings object because their fields share names. The
  // order must match the keys below, with the exit switch before the logout switch.
  const auto of = [](const auto& s) -> Switches {
    return {s.moreGames, s.ysclBtn, s.showMail, s.showAdIcon, s.showExit, s.showLogout};
  };
  const std::array<const char*, 6> keys{"moreGames", "ysclBtn", "showMail", "showAdIcon", "showExit", "showLogout"};
  for (size_t i = 0; i < keys.size(); ++i) {
    std::vector<ChannelObj> got;
    RequestChannel(got);
    Reply("callChannel", std::string(R"({")") + keys[i] + R"(":true})");
    ASSERT_EQ(got.size(), 1u) << keys[i];
    // Only the current switch is expected to be on. The one from the round before must have fallen
    // back to false, as its key is missing from this reply.
    Switches expected{};
    expected[i] = true;
    EXPECT_EQ(of(got[0]), expected) << keys[i];
    EXPECT_EQ(of(*receiver_), expected) << keys[i];
  }
  std::vector<ChannelObj> got;
  RequestChannel(got);
  // The fields that are not switches, checked the same way.
  Reply("callChannel", R"({"channelName":"huawei_o_rpk","mail":"kf@x.cn","platform":"Ohter"})");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].initChannel, Channel::huawei_o_rpk);
  EXPECT_EQ(got[0].mail, "kf@x.cn");
  EXPECT_EQ(got[0].platform, Platform::Ohter);
}

struct BadSettings {
  const char* what;
  const char* json;
  Channel channel;  // what the receiver holds afterwards
  bool moreGames;
  const char* error;
};

class BadChannelSettings : public Receiver, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadChannelSettings, AreAnErrorLineAndASafeValueAndStillAnswerTheRequest) {
  const BadSettings& c = GetParam();
  // Puts values other than the defaults in place first, so that keeping the old settings can be
  // told apart from falling back to the defaults.
  Reply("callChannel", R"({"channelName":"xiaomi","moreGames":true})");
  std::vector<ChannelObj> got;
  RequestChannel(got);
  Reply("callChannel", c.json);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].initChannel, c.channel);
  EXPECT_EQ(got[0].moreGames, c.moreGames);
  EXPECT_TRUE(log_.count(eng::LogLevel::Error, c.error) >= 1) << c.what;
}

// A reply that is no JSON object leaves the earlier settings untouched: xiaomi with moreGames on.
// Inside a valid object only the bad value falls back to its default: "nokia" gives Null while
// moreGames is still read as true, and the text "true" is not accepted as a boolean, so it gives
// false.
INSTANTIATE_TEST_SUITE_P(
    Receiver, BadChannelSettings,
    ::testing::Values(
        BadSettings{"not JSON", "{channelName:", Channel::xiaomi, true, "not a JSON object"},
        BadSettings{"a list", "[1]", Channel::xiaomi, true, "not a JSON object"},
        BadSettings{"unknown channel", R"({"channelName":"nokia","moreGames":true})", Channel::Null, true,
                    "names no channel"},
        BadSettings{"channel in other case", R"({"channelName":"HUAWEI"})", Channel::Null, false, "names no channel"},
        BadSettings{"channel as number", R"({"channelName":2,"moreGames":true})", Channel::Null, true,
                    "channelName should be a string"},
        BadSettings{"switch as text", R"({"channelName":"wx","moreGames":"true"})", Channel::wx, false,
                    "moreGames should be true or false"},
        BadSettings{"unknown platform", R"({"channelName":"wx","platform":"Symbian"})", Channel::wx, false,
                    "names no platform"}),
    test_names::NamedBy([](const BadSettings& c) { return c.what; }));

TEST_F(Receiver, OnlyTheLatestVideoRequestIsAnsweredOnce) {
  std::vector<std::string> answers;
  ClientIdeSystem::Control("ADShowVideo", "buy", true, [&](bool ok) { answers.push_back("first " + std::to_string(ok)); });
  // Takes the place of the first request, whose callback is then never called.
  ClientIdeSystem::Control("ADShowVideo", "buy", true, [&](bool ok) { answers.push_back("second " + std::to_string(ok)); });
  Reply("callMsg", "ok");
  // Nothing is pending any more; the reply is logged a second time but answers nobody.
  Reply("callMsg", "ok");
  EXPECT_EQ(answers, std::vector<std::string>{"second 1"});
  EXPECT_EQ(log_.count("接收成功"), 2);
}

TEST_F(Receiver, AnEmptyVideoReplyLeavesTheRequestPendingUntilAFailure) {
  std::vector<bool> answers;
  ClientIdeSystem::Control("ADShowVideo", "buy", true, [&](bool ok) { answers.push_back(ok); });
  // An empty message is neither success nor failure, so the callback stays pending and the later
  // failure can still reach it.
  Reply("callMsg", "");
  EXPECT_TRUE(answers.empty());
  Reply("callFail", "x");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(log_.contains("err：x"));
}

TEST_F(Receiver, AVideoCallbackMayAskForTheNextVideo) {
  int answered = 0;
  // The callback makes a new request while it is itself being run. The pending slot must be
  // emptied before the call, not after it, or the new request would be wiped and the second reply
  // would find nobody. The counter ends the chain after one repeat.
  std::function<void(bool)> again = [&](bool) {
    ++answered;
    if (answered == 1) ClientIdeSystem::Control("ADShowVideo", "more", true, again);
  };
  ClientIdeSystem::Control("ADShowVideo", "buy", true, again);
  Reply("callMsg", "ok");
  Reply("callMsg", "ok");
  EXPECT_EQ(answered, 2);
}

TEST_F(Receiver, PathListsArriveAsListsOrAsJsonText) {
  std::vector<std::vector<std::string>> got;
  auto request = [&] { ClientIdeSystem::Control("onAbPath", [&](const std::vector<std::string>& p) { got.push_back(p); }); };
  request();
  // Posted directly because Reply carries a single text, while this message holds a real list.
  eng::ActivityReplies::Post({"ClientIdeMessage", "callAbPath", std::vector<std::string>{"a.pack", "b.pack"}});
  world_.Step(1.0 / 60.0);
  request();
  // The number in the list is dropped and the remaining path is kept. The next reply comes without
  // a request and must not add an entry.
  Reply("callAbPath", R"(["c.pack", 7])");
  Reply("callAbPath", R"(["unasked"])");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (std::vector<std::string>{"a.pack", "b.pack"}));
  EXPECT_EQ(got[1], std::vector<std::string>{"c.pack"});
  // No list at all, a list wrapped in an object, and an empty text. Each still answers with an
  // empty list, so a caller is not left waiting.
  for (const char* bad : {"not a list", R"({"paths":["d.pack"]})", ""}) {
    request();
    Reply("callAbPath", bad);
    ASSERT_EQ(got.size(), 3u) << bad << ": a malformed reply still answers the request";
    EXPECT_TRUE(got.back().empty()) << bad;
    // Back to two answers, so that the next round again expects the third.
    got.pop_back();
  }
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "callAbPath needs a list"), 3);
}

// A native-ad view that records what reaches it.
class RecordingAdView : public eng::Component, public INativeAdView, public IIconNativeAdView {
 public:
  std::vector<std::string> events;
  void showNativeAD(const PelloNaviteAdData& data) override {
    // A dash stands for an ad without entries, which avoids reading the first element of an empty
    // list.
    events.push_back("show " + (data.adList.empty() ? std::string("-") : data.adList[0].adId));
  }
  void onCallNativeClose() override { events.push_back("close"); }
  void setIconShow(bool show) override { events.push_back(show ? "icon on" : "icon off"); }
};

TEST_F(Receiver, NativeAdsReachTheViewOrAskForOne) {
  // No view exists yet, so the messages end in a log line asking for one: twice for the full ad,
  // by the show and the hide, and once for the icon.
  Reply("callNaviteData", R"({"code":200,"adList":[{"adId":"a1"}]})");
  Reply("hideNavite", "");
  Reply("hideIconNavite", "");
  EXPECT_EQ(log_.count("接受到调用命令================>"), 1);
  EXPECT_EQ(log_.count("请添加广告预制体"), 2);
  EXPECT_EQ(log_.count("请添加ICON广告预制体"), 1);

  // One component implements both interfaces, so calls for the full ad and for the icon land in
  // one list and their order can be checked.
  RecordingAdView& view = world_.CreateObject("AdCanvas").AddComponent<RecordingAdView>();
  Reply("callNaviteData", R"({"code":200,"adList":[{"adId":"a2"}]})");
  Reply("callNaviteData", "<html>");
  Reply("callIconNaviteData", R"({"code":200,"adList":[{"adId":"i1"}]})");
  Reply("callIconNaviteData", "");
  Reply("IconSetActive", "true");
  Reply("IconSetActive", "yes");
  Reply("hideNavite", "");
  // The unreadable ad texts do not reach the view; each leaves only its own failure line in the
  // log.
  EXPECT_EQ(view.events, (std::vector<std::string>{"show a2", "show i1", "icon on", "icon off", "close"}));
  EXPECT_EQ(log_.count("原生加载失败"), 1);
  EXPECT_EQ(log_.count("原生ICON加载失败"), 1);
}

}  // namespace
