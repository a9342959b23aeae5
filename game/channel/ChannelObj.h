#pragma once
// The channel settings the SDK sends: which store channel and platform the shell was built for and
// which menu switches it allows. Handed to the callbacks of channel-settings requests.

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Channel {
  Null = 0, vivo = 1, huawei = 2, huawei_o = 3, huawei_blank = 4, test = 5, xiaomi = 6, oppo = 7,
  vivo_rpk = 8, vivo_o_rpk = 9, oppo_rpk = 10, oppo_o_rpk = 11, xiaomi_rpk = 12, xiaomi_o_rpk = 13,
  huawei_rpk = 14, huawei_o_rpk = 15, wx = 16, other = 17,
};

enum class Platform { Android = 0, Ios = 1, WebGL = 2, Rpk = 3, Ohter = 4, Pc = 5, Null = 6 };

std::string_view ChannelName(Channel channel);
std::string_view PlatformName(Platform platform);
// The value whose name is exactly `name` (case-sensitive), or nullopt.
std::optional<Channel> ParseChannel(std::string_view name);
std::optional<Platform> ParsePlatform(std::string_view name);

class ChannelObj {
 public:
  Channel initChannel = Channel::Null;
  Platform platform = Platform::Null;
  std::string mail;        // customer-service address to display
  bool moreGames = false;  // show the more-games button
  bool ysclBtn = false;    // show the privacy-policy button
  bool showMail = false;
  bool showAdIcon = false;
  bool showLogout = false;
  bool showExit = false;

  ChannelObj() = default;
  ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn, bool showMail,
             bool showAdIcon, bool showLogout, bool showExit)
      : initChannel(initChannel), platform(platform), mail(std::move(mail)), moreGames(moreGames), ysclBtn(ysclBtn),
        showMail(showMail), showAdIcon(showAdIcon), showLogout(showLogout), showExit(showExit) {}
};

}  // namespace game
