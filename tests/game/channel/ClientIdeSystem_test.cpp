/*
 * Calls the static ClientIdeSystem::Control overloads and checks what each call leaves behind.
 * Sent() lists the commands that reached the bridge, log_ holds the lines written on the way, and
 * receiver_->Action holds the callback a video request is waiting on. A request with a callback
 * needs a live ClientIdeMessage to keep it, while a plain command needs only the bridge.
 */
#include <gtest/gtest.h>

#include "game/channel/ChannelFixture.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"

using namespace game;

namespace {

class ClientIdeSystemTest : public test::ChannelFixture {};

TEST_F(ClientIdeSystemTest, EveryControlOverloadSendsTheNameOrItsTestFormWithItsParameter) {
  ClientIdeSystem::Control("ADShowQuit");
  // A string literal converts to bool more readily than to a string class, so a wrongly chosen
  // overload would send "TestADShowNative " here instead of "ADShowNative 102".
  ClientIdeSystem::Control("ADShowNative", "102");
  ClientIdeSystem::Control("ADInterstitial", true);
  ClientIdeSystem::Control("ADInterstitial", false);
  ClientIdeSystem::Control("ADShowNative", "101", true);
  ClientIdeSystem::Control("ADShowNative", "105", false);
  ClientIdeSystem::Control("ADShowVideo", "buy", true, [](bool) {});
  ClientIdeSystem::Control("ADShowVideo", "coins", [](bool) {});
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("onChannelInfo", "x", [](const ChannelObj&) {});
  ClientIdeSystem::Control("onAbPath", [](const std::vector<std::string>&) {});
  // Name and parameter are joined by one space, so a call without a parameter is expected with a
  // trailing space.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowQuit ", "ADShowNative 102", "TestADInterstitial ",
                                              "ADInterstitial ", "TestADShowNative 101", "ADShowNative 105",
                                              "TestADShowVideo buy", "ADShowVideo coins", "onChannelInfo ",
                                              "onChannelInfo x", "onAbPath "}));
}

TEST_F(ClientIdeSystemTest, SendsAreLoggedInBlueAndCallbackRequestsInYellow) {
  ClientIdeSystem::Control("ADShowNative", "101", true);
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  const auto lines = log_.lines();
  // Stops the test before lines[0] and lines[1] are indexed if the two calls logged too little or
  // too much.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "<color=#005aff> ============== Cell: TestADShowNative , parame: 101 ============ </color>");
  EXPECT_EQ(lines[1].text, "<color=#fbff00> ============== Cell: onChannelInfo , parame:  ============ </color>");
  EXPECT_EQ(lines[0].level, eng::LogLevel::Info);
}

TEST_F(ClientIdeSystemTest, TheCommandNamesAndTestFormsAreTheSdks) {
  EXPECT_EQ(ClientIde::TestForm(ClientIde::Native), ClientIde::TestNative);
  EXPECT_EQ(ClientIde::TestForm(ClientIde::Interstitial), ClientIde::TestInterstitial);
  EXPECT_EQ(ClientIde::TestForm(ClientIde::Video), ClientIde::TestVideo);
  EXPECT_EQ(ClientIde::Toast, "ADShowTost");
  EXPECT_EQ(ClientIde::iconNative, "showIconNavtive");
}

TEST_F(ClientIdeSystemTest, AVideoRequestWithoutACallbackStillReplacesThePendingOne) {
  int calls = 0;
  ClientIdeSystem::Control("ADShowVideo", "a", true, [&](bool) { ++calls; });
  ClientIdeSystem::Control("ADShowNative", "101");  // not a video: leaves the callback alone
  EXPECT_TRUE(receiver_->Action);
  // The name comes in its test form and without a callback, yet it counts as a video request and
  // empties Action; the later reply then finds nothing to run and calls stays 0.
  ClientIdeSystem::Control("TestADShowVideo");
  EXPECT_FALSE(receiver_->Action);
  Reply("callMsg", "done");
  EXPECT_EQ(calls, 0);
}

TEST_F(ClientIdeSystemTest, RequestsThatNeedTheReceiverAreNotSentWithoutOne) {
  world_.Destroy(receiver_->gameObject());
  // The world is stepped before Instance() is read, since the receiver must be gone before the
  // requests are made.
  world_.Step(1.0 / 60.0);
  ASSERT_EQ(ClientIdeMessage::Instance(), nullptr);
  ClientIdeSystem::Control("ADShowVideo", "buy", true, [](bool) {});
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("onAbPath", [](const std::vector<std::string>&) {});
  ClientIdeSystem::Control("ADShowNative", "102");  // needs no reply: sent
  EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowNative 102"});
  // One error for each of the three requests that carry a callback; the plain ADShowNative adds
  // none.
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "No ClientIdeMessage in the loaded scenes"), 3);
}

// A bridge whose native call fails.
class ThrowingBridge : public eng::ActivityBridge {
 public:
  void Call(std::string_view, std::string_view) override { throw std::runtime_error("no activity"); }
};

// A bridge whose native layer raises something that is no standard exception.
class OddlyThrowingBridge : public eng::ActivityBridge {
 public:
  // An int does not derive from std::exception, so only a catch-all handler stops it, and there is
  // no what() text to put after "failed" in the log.
  void Call(std::string_view, std::string_view) override { throw 42; }
};

TEST_F(ClientIdeSystemTest, AFailingNativeCallIsLoggedNotFatal) {
  eng::ActivityBridge::Install(std::make_unique<ThrowingBridge>());
  EXPECT_NO_THROW(ClientIdeSystem::Control("ADShowNative", "102"));
  EXPECT_TRUE(log_.contains("The activity call ADShowNative failed: no activity"));
  eng::ActivityBridge::Install(std::make_unique<OddlyThrowingBridge>());
  EXPECT_NO_THROW(ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {}));
  EXPECT_TRUE(log_.contains("The activity call onChannelInfo failed"));
}

}  // namespace
