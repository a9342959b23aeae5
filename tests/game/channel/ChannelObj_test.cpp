/*
 * Checks the channel and platform names against the SDK's spelling, and the settings object built
 * from them. Names are compared in both directions, so writing and parsing cannot drift apart.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/channel/ChannelObj.h"

using namespace game;

namespace {

// The SDK names the values in its settings; a typo in one name would silently give Null.
TEST(ChannelNames, EveryValueHasTheSdksNameAndReadsBackFromIt) {
  // The order must follow the enum, since the index is cast to the value. A value inserted in the
  // middle of the enum shifts all names after it.
  const std::array<const char*, 18> channels{"Null",       "vivo",       "huawei",       "huawei_o",   "huawei_blank",
                                             "test",       "xiaomi",     "oppo",         "vivo_rpk",   "vivo_o_rpk",
                                             "oppo_rpk",   "oppo_o_rpk", "xiaomi_rpk",   "xiaomi_o_rpk",
                                             "huawei_rpk", "huawei_o_rpk", "wx",         "other"};
  for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
    const Channel value = static_cast<Channel>(i);
    EXPECT_EQ(ChannelName(value), channels[i]) << i;
    EXPECT_EQ(ParseChannel(channels[i]), value) << channels[i];
  }
  // Spelled as the SDK sends them, "Ohter" included; correcting the spelling here would make such
  // a reply unreadable.
  const std::array<const char*, 7> platforms{"Android", "Ios", "WebGL", "Rpk", "Ohter", "Pc", "Null"};
  for (int i = 0; i < static_cast<int>(platforms.size()); ++i) {
    const Platform value = static_cast<Platform>(i);
    EXPECT_EQ(PlatformName(value), platforms[i]) << i;
    EXPECT_EQ(ParsePlatform(platforms[i]), value) << platforms[i];
  }
  // Matching is exact: no change of case, no trimming of spaces, and no numbers, although 2 is the
  // position of huawei.
  for (const char* name : {"", "Huawei", " huawei", "huawei ", "2", "Other", "PC"}) {
    EXPECT_FALSE(ParseChannel(name)) << name;
    EXPECT_FALSE(ParsePlatform(name)) << name;
  }
}

TEST(ChannelObj, TheConstructorTakesTheSettingsInTheSdksOrder) {
  const ChannelObj c(Channel::wx, Platform::WebGL, "m@x", true, false, true, false, true, false);
  EXPECT_EQ(c.initChannel, Channel::wx);
  EXPECT_EQ(c.platform, Platform::WebGL);
  EXPECT_EQ(c.mail, "m@x");
  // The switches alternate, so two neighbouring arguments swapped in the constructor show up. The
  // exit switch comes last, after the logout switch.
  EXPECT_EQ((std::array<bool, 6>{c.moreGames, c.ysclBtn, c.showMail, c.showAdIcon, c.showLogout, c.showExit}),
            (std::array<bool, 6>{true, false, true, false, true, false}));
  const ChannelObj none;
  EXPECT_EQ(none.initChannel, Channel::Null);
  EXPECT_EQ(none.platform, Platform::Null);
  EXPECT_EQ(none.mail, "");
}

}  // namespace
