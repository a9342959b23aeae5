#pragma once
// The desktop stand-in for the publisher's SDK (`--channel shell`). It answers like the real one:
//   - every call is written to the log;
//   - "ADShowTost" keeps the text as a toast for the screen for `toastSeconds`;
//   - "ADShowVideo" / "TestADShowVideo" plays a simulated rewarded video for `videoSeconds` of real
//     time, then replies "callMsg"; CloseVideo() (the overlay's close button) replies "callFail".
//     A reply to the video that reaches the game first (a script answering) ends the video silently;
//   - "onChannelInfo" replies "callChannel" with the settings file's "channel" entry, or defaults;
//   - "onAbPath" replies "callAbPath" with the settings file's "abPaths" list (empty by default);
//   - "ADShowNative" (the plain form) replies "callNaviteData" with the settings file's "nativeAd"
//     record (or, with "nativeAds": true and no record, a sample text-only ad), then
//     "callIconNaviteData" with its "iconAd" record, when it has one. A record is a native-ad JSON
//     object as the SDK sends it; a text is sent as it is (deliberately broken ads, for tests).
// Replies go through ActivityReplies to the object named `receiverObject`.
//
// Settings file: "publisher_shell.json" in the data directory, read at each request, e.g.
//   {"channel": {"channelName": "huawei", "mail": "a@b.c", "moreGames": true, "platform": "Android"},
//    "abPaths": ["packs/level1.pack"],
//    "nativeAd": {"code": 200, "adList": [{"adId": "a1", "creativeType": 2, "imgUrlList": ["http://..."]}]},
//    "iconAd": {"code": 200, "adList": [...], "icon": {"type": 2, "horizontal": "right", "vertical": "top"}}}
// (README.md, "The desktop publisher shell", describes every key.)
// "channel" may also be a text, sent as it is ("" or deliberately broken settings, for tests).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/channel/ActivityBridge.h"

namespace eng {

struct PublisherShellOptions {
  double videoSeconds = 3;   // real seconds a simulated rewarded video plays
  double toastSeconds = 2;   // real seconds a toast stays on screen
  std::string receiverObject = "ClientIdeMessage";
  std::string settingsFileName = "publisher_shell.json";  // in DataDirectory::Path()
};

class PublisherShell : public ActivityBridge {
 public:
  struct Toast {
    std::string text;
    double remainingSeconds;
  };
  struct Video {
    std::string request;        // "ADShowVideo" or "TestADShowVideo"
    std::string parameter;
    double durationSeconds;
    double remainingSeconds;
  };

  explicit PublisherShell(PublisherShellOptions options = {});

  // The installed bridge if it is a publisher shell (for the desktop UI), else null.
  static PublisherShell* Active();

  void Call(std::string_view method, std::string_view argument) override;
  void Update(double realDeltaSeconds) override;
  void ReplyReceived(std::string_view message, std::string_view argument) override;

  // Toasts to draw, oldest first, with their time left.
  const std::vector<Toast>& toasts() const { return toasts_; }
  // The rewarded video on show, if any (the overlay draws its countdown).
  const std::optional<Video>& video() const { return video_; }
  // The player closed the video before its end: the SDK reports a failure.
  void CloseVideo();

  // The channel settings text a request is answered with now.
  std::string ChannelSettingsText() const;
  std::vector<std::string> ContentPackPaths() const;

  static constexpr std::string_view kDefaultChannelSettings =
      R"({"channelName":"test","mail":"support@skypatrol.example","moreGames":true,"ysclBtn":true,)"
      R"("showMail":true,"showAdIcon":true,"showExit":true,"showLogout":true,"platform":"Pc"})";

 private:
  void Reply(std::string message, std::string argument);
  void StartVideo(std::string_view request, std::string_view parameter);
  // Answers a native-ad request with the file's ad records.
  void SendNativeAds();
  // The record under `key` as the text to send; nullopt when there is none.
  static std::optional<std::string> AdRecordText(const nlohmann::json& settings, std::string_view key);

  PublisherShellOptions options_;
  std::vector<Toast> toasts_;
  std::optional<Video> video_;
};

}  // namespace eng
