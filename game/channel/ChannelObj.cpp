/*
 * Converts channels and platforms to their names and back. One table per enum serves both
 * directions, so a single entry keeps them in agreement; a value or name without an entry gives an
 * empty name or nullopt.
 */
#include "game/channel/ChannelObj.h"

#include <array>
#include <utility>

namespace game {
namespace {

// The count must equal the number of entries. A larger one would fill the rest with {Null, ""},
// and an empty name would then parse as Null.
constexpr std::array<std::pair<Channel, std::string_view>, 18> kChannels{{
    {Channel::Null, "Null"},         {Channel::vivo, "vivo"},
    {Channel::huawei, "huawei"},     {Channel::huawei_o, "huawei_o"},
    {Channel::huawei_blank, "huawei_blank"}, {Channel::test, "test"},
    {Channel::xiaomi, "xiaomi"},     {Channel::oppo, "oppo"},
    {Channel::vivo_rpk, "vivo_rpk"}, {Channel::vivo_o_rpk, "vivo_o_rpk"},
    {Channel::oppo_rpk, "oppo_rpk"}, {Channel::oppo_o_rpk, "oppo_o_rpk"},
    {Channel::xiaomi_rpk, "xiaomi_rpk"}, {Channel::xiaomi_o_rpk, "xiaomi_o_rpk"},
    {Channel::huawei_rpk, "huawei_rpk"}, {Channel::huawei_o_rpk, "huawei_o_rpk"},
    {Channel::wx, "wx"},             {Channel::other, "other"},
}};

// The names repeat the enumerators letter for letter, so "Ohter" parses and "Other" does not.
constexpr std::array<std::pair<Platform, std::string_view>, 7> kPlatforms{{
    {Platform::Android, "Android"}, {Platform::Ios, "Ios"}, {Platform::WebGL, "WebGL"}, {Platform::Rpk, "Rpk"},
    {Platform::Ohter, "Ohter"},     {Platform::Pc, "Pc"},   {Platform::Null, "Null"},
}};

// The first match wins. The returned view points at a string literal, so it stays valid for the
// whole program.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [v, name] : table) {
    if (v == value) return name;
  }
  return "";
}

template <class E, size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
  for (const auto& [v, n] : table) {
    if (n == name) return v;
  }
  return std::nullopt;
}

}  // namespace

std::string_view ChannelName(Channel channel) { return NameOf(kChannels, channel); }
std::string_view PlatformName(Platform platform) { return NameOf(kPlatforms, platform); }
std::optional<Channel> ParseChannel(std::string_view name) { return ValueOf(kChannels, name); }
std::optional<Platform> ParsePlatform(std::string_view name) { return ValueOf(kPlatforms, name); }

}  // namespace game
