#pragma once
// The command names the game sends to the channel SDK, and the test form of a command.

#include <string>
#include <string_view>

namespace game {

struct ClientIde {
  static constexpr std::string_view Interstitial = "ADInterstitial";
  static constexpr std::string_view Video = "ADShowVideo";
  static constexpr std::string_view NativeNt = "ADShowNativeNt";
  static constexpr std::string_view Native = "ADShowNative";
  static constexpr std::string_view iconNative = "showIconNavtive";
  static constexpr std::string_view HideNative = "ADHideNative";
  static constexpr std::string_view Quit = "ADShowQuit";
  static constexpr std::string_view MoreExciting = "ADShowMoreExciting";
  static constexpr std::string_view Yscl = "YinSiZhengCe";
  static constexpr std::string_view Alert = "ADShowAlert";
  static constexpr std::string_view Toast = "ADShowTost";
  static constexpr std::string_view TestNative = "TestADShowNative";
  static constexpr std::string_view TestInterstitial = "TestADInterstitial";
  static constexpr std::string_view TestVideo = "TestADShowVideo";
  static constexpr std::string_view Ready = "onReady";
  static constexpr std::string_view ChannelInfo = "onChannelInfo";
  static constexpr std::string_view Logout = "onLogout";
  static constexpr std::string_view ABPath = "onAbPath";

  // "Test" in front of the name: "ADShowNative" becomes "TestADShowNative".
  static std::string TestForm(std::string_view name) { return "Test" + std::string(name); }
};

}  // namespace game
