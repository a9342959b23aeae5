/*
 * Checks the bridge that answers the game's activity calls by itself. A call goes in through
 * ActivityBridge::Current(), the answer waits in ActivityReplies, and a later world step delivers
 * it to the object "ClientIdeMessage", where ReplyNotebook writes it down as text to compare. The
 * installed bridge, the waiting replies and the data directory are shared by the whole process, so
 * the Shell fixture sets them before each test and clears them after it.
 */
#include <gtest/gtest.h>

#include "engine/channel/ActivityReplies.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/channel/PublisherShell.h"
#include "engine/core/World.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"

using namespace eng;

namespace {

// Stands in for the game's receiver: notes each reply it gets.
class ReplyNotebook : public Component {
 public:
  std::vector<std::string> notes;
  ReplyNotebook() {
    for (const char* name : {"callMsg", "callFail", "callChannel", "callNaviteData", "callIconNaviteData"}) {
      // Capturing the name by value is fine after the loop has ended, since it points to a string
      // literal.
      OnMessage(name, [this, name](const MessageArg& arg) {
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // note then shows "?".
        const std::string* text = std::any_cast<std::string>(&arg);
        notes.push_back(std::string(name) + " " + (text ? *text : "?"));
      });
    }
    OnMessage("callAbPath", [this](const MessageArg& arg) {
      const auto* list = std::any_cast<std::vector<std::string>>(&arg);
      // Each path is added with a space before it, so an empty list leaves the bare name.
      std::string joined = "callAbPath";
      if (list) {
        for (const auto& p : *list) joined += " " + p;
      }
      notes.push_back(joined);
    });
  }
};

class Shell : public ::testing::Test {
 protected:
  Shell() {
    // Set first, so that the settings file is looked for in the temporary directory from the
    // start.
    DataDirectory::SetOverride(data_.path());
    ActivityReplies::Clear();
    auto shell = std::make_unique<PublisherShell>();
    // Kept because ownership moves to the bridge in the next line; the pointer is good only while
    // this shell stays installed.
    shell_ = shell.get();
    ActivityBridge::Install(std::move(shell));
    // The result is not used; the call is there to give the world the system that delivers the
    // replies.
    world_.system<ActivityReplySystem>();
    notebook_ = &world_.CreateObject("ClientIdeMessage").AddComponent<ReplyNotebook>();
  }
  ~Shell() override {
    // This body runs before the members are destroyed, so the shell goes while the world and the
    // notebook still exist, and the directory override is lifted before data_ goes.
    ActivityBridge::Install(nullptr);
    ActivityReplies::Clear();
    DataDirectory::ClearOverride();
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // loses none: 2.9 s gives 174 frames.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world_.Step(1.0 / 60.0);
  }
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  void WriteSettings(const std::string& text) { ASSERT_TRUE(files::WriteAtomic(data_.path() / "publisher_shell.json", text)); }

  test::TempDirectory data_;
  LogCapture log_;
  World world_;
  PublisherShell* shell_ = nullptr;
  ReplyNotebook* notebook_ = nullptr;
};

TEST_F(Shell, LogsEveryCallAndFindsItselfForTheDesktopUi) {
  ActivityBridge::Current().Call("ADShowNative", "102");
  EXPECT_TRUE(log_.contains("Publisher shell: ADShowNative \"102\""));
  EXPECT_EQ(PublisherShell::Active(), shell_);
  // Installing another bridge gives up the shell, so shell_ must not be used after this line.
  ActivityBridge::Install(std::make_unique<RecordingBridge>());
  EXPECT_EQ(PublisherShell::Active(), nullptr);
}

TEST_F(Shell, KeepsToastsForTheScreenUntilTheirTimeRunsOut) {
  ActivityBridge::Current().Call("ADShowTost", "已解锁一关");
  Seconds(1);
  ActivityBridge::Current().Call("ADShowTost", "second");
  ASSERT_EQ(shell_->toasts().size(), 2u);
  EXPECT_EQ(shell_->toasts()[0].text, "已解锁一关");
  // A toast lasts 2 s, so after 1 s the first has 1 s left while the second has just begun. The
  // 1.1 s that follow end the first and leave the second about 0.9 s.
  EXPECT_NEAR(shell_->toasts()[0].remainingSeconds, 1.0, 0.02);
  Seconds(1.1);
  ASSERT_EQ(shell_->toasts().size(), 1u);
  EXPECT_EQ(shell_->toasts()[0].text, "second");
  Seconds(1);
  EXPECT_TRUE(shell_->toasts().empty());
}

TEST_F(Shell, ARewardedVideoCompletesAfterThreeSecondsOfRealTimeEvenWhileTheGameIsFrozen) {
  world_.time().timeScale = 0;
  ActivityBridge::Current().Call("TestADShowVideo", "buy");
  ASSERT_TRUE(shell_->video());
  EXPECT_EQ(shell_->video()->request, "TestADShowVideo");
  Seconds(2.9);
  EXPECT_TRUE(notebook_->notes.empty());
  EXPECT_NEAR(shell_->video()->remainingSeconds, 0.1, 0.02);
  // Comes to 3.1 s in all, past the end of the video and with frames to spare for delivering the
  // queued reply.
  Seconds(0.2);
  EXPECT_EQ(notebook_->notes, std::vector<std::string>{"callMsg video completed"});
  EXPECT_FALSE(shell_->video());
  Seconds(5);
  EXPECT_EQ(notebook_->notes.size(), 1u) << "exactly one answer per request";
}

TEST_F(Shell, ClosingTheVideoEarlyFails) {
  ActivityBridge::Current().Call("ADShowVideo", "buy");
  Seconds(1);
  shell_->CloseVideo();
  // Waits beyond the moment when the video would have completed, so a success sent after the
  // failure would show up here.
  Seconds(4);
  EXPECT_EQ(notebook_->notes, std::vector<std::string>{"callFail video closed early"});
}

TEST_F(Shell, AnAnswerThatReachedTheGameFirstEndsTheVideoSilently) {
  ActivityBridge::Current().Call("ADShowVideo", "buy");
  shell_->ReplyReceived("callMsg", "");  // an empty success is no answer
  EXPECT_TRUE(shell_->video());
  // Tells the shell of an answer that came from elsewhere; the request is then settled and the
  // shell must add none of its own.
  shell_->ReplyReceived("callFail", "script");
  EXPECT_FALSE(shell_->video());
  Seconds(4);
  EXPECT_TRUE(notebook_->notes.empty());
}

TEST_F(Shell, AnswersChannelSettingsAndPathListsFromItsSettingsFileOrDefaults) {
  ActivityBridge::Current().Call("onChannelInfo", "");
  ActivityBridge::Current().Call("onAbPath", "");
  world_.Step(1.0 / 60.0);
  ASSERT_EQ(notebook_->notes.size(), 2u);
  EXPECT_EQ(notebook_->notes[0], "callChannel " + std::string(PublisherShell::kDefaultChannelSettings));
  // With no settings file the path list is empty, and the note is only the name.
  EXPECT_EQ(notebook_->notes[1], "callAbPath");

  // The 3 is not a text and is left out of the paths, while those around it keep their order.
  WriteSettings(R"({"channel": {"channelName": "huawei"}, "abPaths": ["a.pack", 3, "b.pack"]})");
  ActivityBridge::Current().Call("onChannelInfo", "");
  ActivityBridge::Current().Call("onAbPath", "");
  // Rewritten before any step has run. The earlier call still answers "huawei" and the later one
  // an empty text, so the file is read at each call and not on delivery.
  WriteSettings(R"({"channel": ""})");
  ActivityBridge::Current().Call("onChannelInfo", "");
  world_.Step(1.0 / 60.0);
  ASSERT_EQ(notebook_->notes.size(), 5u);
  EXPECT_EQ(notebook_->notes[2], R"(callChannel {"channelName":"huawei"})");
  EXPECT_EQ(notebook_->notes[3], "callAbPath a.pack b.pack");
  EXPECT_EQ(notebook_->notes[4], "callChannel ") << "a text is sent as it is";

  // A file that cannot be parsed counts as having no settings, and the values read from it earlier
  // are not kept.
  WriteSettings("{broken");
  ActivityBridge::Current().Call("onChannelInfo", "");
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(notebook_->notes.back(), "callChannel " + std::string(PublisherShell::kDefaultChannelSettings));
  EXPECT_TRUE(log_.contains("publisher_shell.json is not a JSON object"));
}

TEST_F(Shell, ASettingsFileNestedTooDeepIsRefusedWhileReadingAndTheDefaultsAnswer) {
  // About 2 MB of nesting: without the reader's limit the tree alone overflows the stack.
  WriteSettings("{\"channel\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}");
  ActivityBridge::Current().Call("onChannelInfo", "");
  world_.Step(1.0 / 60.0);
  ASSERT_FALSE(notebook_->notes.empty());
  EXPECT_EQ(notebook_->notes.back(), "callChannel " + std::string(PublisherShell::kDefaultChannelSettings));
  EXPECT_TRUE(log_.contains("Invalid JSON in publisher_shell.json: nested deeper than 64 levels"));
}

TEST_F(Shell, SampleNativeAdsOnlyWhenTheSettingsAskForThem) {
  ActivityBridge::Current().Call("ADShowNative", "103");
  world_.Step(1.0 / 60.0);
  EXPECT_TRUE(notebook_->notes.empty());
  WriteSettings(R"({"nativeAds": true})");
  ActivityBridge::Current().Call("ADShowNative", "103");
  // Gets no answer even with the setting on, which is why a single note is expected.
  ActivityBridge::Current().Call("TestADShowNative", "103");
  world_.Step(1.0 / 60.0);
  ASSERT_EQ(notebook_->notes.size(), 1u);
  // Only the beginning is compared, which leaves the rest of the sample free to change.
  EXPECT_TRUE(notebook_->notes[0].starts_with("callNaviteData {\"code\":200"));
}

TEST_F(Shell, ConfiguredNativeAndIconAdsAnswerEachPlainNativeAdRequest) {
  // One ad is an object and the other a text that is not valid JSON, to cover both ways of sending
  // a record.
  WriteSettings(R"({"nativeAd": {"code": 200, "adList": [{"adId": "n1"}]}, "iconAd": "{broken", "nativeAds": true})");
  ActivityBridge::Current().Call("ADShowNative", "101");
  ActivityBridge::Current().Call("TestADShowNative", "101");
  world_.Step(1.0 / 60.0);
  // The one plain request brings two replies, native before icon. The object is written out anew,
  // without spaces and with "adList" ahead of "code", so it differs from the text in the file.
  EXPECT_EQ(notebook_->notes, (std::vector<std::string>{R"(callNaviteData {"adList":[{"adId":"n1"}],"code":200})",
                                                        "callIconNaviteData {broken"}))
      << "the record wins over the sample; a text is sent as it is";
}

TEST_F(Shell, RepliesAreDeliveredOnTheNextFrameInOrderAndDroppedWithAWarningWithoutReceiver) {
  ActivityReplies::Post({"ClientIdeMessage", "callMsg", std::string("1")});
  // Placed between two good replies to show that a missing receiver does not hold up those behind
  // it.
  ActivityReplies::Post({"Nobody", "callMsg", std::string("2")});
  ActivityReplies::Post({"ClientIdeMessage", "callFail", std::string("3")});
  EXPECT_TRUE(notebook_->notes.empty()) << "nothing is delivered inside the call";
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(notebook_->notes, (std::vector<std::string>{"callMsg 1", "callFail 3"}));
  EXPECT_TRUE(log_.contains("SendMessage: object Nobody not found!"));
  // The undeliverable reply is dropped as well, not kept for another try.
  EXPECT_EQ(ActivityReplies::pendingCount(), 0u);
}

}  // namespace
