/*
 * Simulates the publisher's SDK: Call picks an action by method name, and answers are posted to
 * ActivityReplies rather than handed straight to the game. Settings, pack paths and ads are
 * answered at once from the settings file, while a video is answered later, when Update has run
 * its countdown or CloseVideo cuts it short. At most one video is held at a time, and each way of
 * ending it clears it, so it is answered once.
 */
#include "engine/channel/PublisherShell.h"

#include <algorithm>

#include "engine/channel/ActivityReplies.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

constexpr std::string_view kSampleNativeAd =
    R"({"code":200,"adList":[{"adId":"shell-sample-1","title":"Sky Patrol: Storm Front","desc":"A sample ad)"
    R"( from the desktop publisher shell","source":"Publisher shell","clickBtnTxt":"Open","creativeType":5,)"
    R"("imgUrlList":[],"interactionType":1}],"config":{"closeBgBtn":false,"isTest":true,"isTextBtn":true,)"
    R"("closeBtnWidth":60,"closeBtnHeight":60,"closePosX":10,"closePosY":10},"icon":{"type":1,)"
    R"("horizontal":"right","vertical":"top","horizontal_num":20,"vertical_num":30}})";

// The settings file as a JSON object, or an empty object when it is missing or unreadable.
nlohmann::json ReadSettings(const std::string& fileName) {
  // Read afresh on each request, so an edited file takes effect without a restart.
  const std::optional<std::string> text = files::ReadAll(DataDirectory::Path() / fileName);
  if (!text) return nlohmann::json::object();
  std::optional<nlohmann::json> json = ParseJson(*text, fileName);
  // Valid JSON of another kind, such as a list, is refused too, because callers look up keys in
  // the result.
  if (!json || !json->is_object()) {
    Log::Error("Publisher shell: " + fileName + " is not a JSON object; using the default settings");
    return nlohmann::json::object();
  }
  return *json;
}

}  // namespace

PublisherShell::PublisherShell(PublisherShellOptions options) : options_(std::move(options)) {}

// Null when another kind of bridge is installed; the pointer is good only until the next Install.
PublisherShell* PublisherShell::Active() { return dynamic_cast<PublisherShell*>(&ActivityBridge::Current()); }

void PublisherShell::Call(std::string_view method, std::string_view argument) {
  Log::Info("Publisher shell: " + std::string(method) + " \"" + std::string(argument) + "\"");
  if (method == "ADShowTost") {
    toasts_.push_back({std::string(argument), options_.toastSeconds});
  } else if (method == "ADShowVideo" || method == "TestADShowVideo") {
    StartVideo(method, argument);
  } else if (method == "onChannelInfo") {
    Reply("callChannel", ChannelSettingsText());
  } else if (method == "onAbPath") {
    // Posted directly because the argument is a list of paths, while Reply carries a single text.
    ActivityReplies::Post({options_.receiverObject, "callAbPath", ContentPackPaths()});
  } else if (method == "ADShowNative") {
    SendNativeAds();
  }
}

// The replaced video gets no reply of its own, so two requests in quick succession bring one
// answer.
void PublisherShell::StartVideo(std::string_view request, std::string_view parameter) {
  // A new request while one plays starts over, as the real SDK shows one video at a time.
  video_ = Video{std::string(request), std::string(parameter), options_.videoSeconds, options_.videoSeconds};
}

void PublisherShell::Update(double realDeltaSeconds) {
  for (Toast& toast : toasts_) toast.remainingSeconds -= realDeltaSeconds;
  std::erase_if(toasts_, [](const Toast& t) { return t.remainingSeconds <= 0; });
  if (!video_) return;
  video_->remainingSeconds -= realDeltaSeconds;
  // The tolerance absorbs rounding: many small frame times subtracted from 3 seconds may leave a
  // tiny remainder instead of 0, which would cost one more frame.
  if (video_->remainingSeconds > 1e-9) return;
  // Cleared before replying, so that when this reply is later reported to ReplyReceived, the
  // finished video is not taken for one answered elsewhere.
  video_.reset();
  Log::Info("Publisher shell: the rewarded video was watched to the end");
  Reply("callMsg", "video completed");
}

void PublisherShell::CloseVideo() {
  if (!video_) return;
  video_.reset();
  Log::Info("Publisher shell: the rewarded video was closed early");
  Reply("callFail", "video closed early");
}

void PublisherShell::ReplyReceived(std::string_view message, std::string_view argument) {
  // Someone answered the video in our place (an empty callMsg is no answer).
  const bool answered = message == "callFail" || (message == "callMsg" && !argument.empty());
  if (answered && video_) {
    Log::Info("Publisher shell: the rewarded video was answered elsewhere; it stops");
    video_.reset();
  }
}

std::string PublisherShell::ChannelSettingsText() const {
  const nlohmann::json settings = ReadSettings(options_.settingsFileName);
  const auto channel = settings.find("channel");
  if (channel == settings.end()) return std::string(kDefaultChannelSettings);
  // A text goes out without JSON quotes, which dump would add; an empty text therefore stays empty
  // instead of giving the defaults.
  if (channel->is_string()) return channel->get<std::string>();
  return channel->dump();
}

std::vector<std::string> PublisherShell::ContentPackPaths() const {
  const nlohmann::json settings = ReadSettings(options_.settingsFileName);
  std::vector<std::string> paths;
  const auto list = settings.find("abPaths");
  if (list == settings.end()) return paths;
  // A missing list is normal and silent; one of the wrong type is logged. Both give no paths.
  if (!list->is_array()) {
    Log::Error("Publisher shell: \"abPaths\" should be a list of texts; answering with no paths");
    return paths;
  }
  for (const auto& entry : *list) {
    // One bad entry does not spoil the list: ["a", 5, "b"] yields "a" and "b".
    if (entry.is_string()) paths.push_back(entry.get<std::string>());
    else Log::Error("Publisher shell: an entry of \"abPaths\" is not a text; it is skipped");
  }
  return paths;
}

std::optional<std::string> PublisherShell::AdRecordText(const nlohmann::json& settings, std::string_view key) {
  const auto record = settings.find(key);
  // An explicit null counts as no record, so "nativeAd": null with "nativeAds": true still sends
  // the sample.
  if (record == settings.end() || record->is_null()) return std::nullopt;
  if (record->is_string()) return record->get<std::string>();
  return record->dump();
}

void PublisherShell::SendNativeAds() {
  const nlohmann::json settings = ReadSettings(options_.settingsFileName);
  if (std::optional<std::string> ad = AdRecordText(settings, "nativeAd")) {
    Reply("callNaviteData", std::move(*ad));
  } else {
    const auto flag = settings.find("nativeAds");
    // The type is checked before get<bool>, which throws on other types; the text "true" sends
    // nothing.
    if (flag != settings.end() && flag->is_boolean() && flag->get<bool>()) Reply("callNaviteData", std::string(kSampleNativeAd));
  }
  // Independent of the ad above: an icon record is sent even when no native ad was, and after it
  // when both exist.
  if (std::optional<std::string> icon = AdRecordText(settings, "iconAd")) Reply("callIconNaviteData", std::move(*icon));
}

void PublisherShell::Reply(std::string message, std::string argument) {
  ActivityReplies::Post({options_.receiverObject, std::move(message), std::move(argument)});
}

}  // namespace eng
