#include "game/channel/ClientIdeMessage.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/services/Json.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/channel/JsonFieldReader.h"
#include "game/channel/NativeAdViews.h"

namespace game {
namespace {

// The path list arrives as a list of strings from a native backend, or as one text holding a JSON
// list (the only argument a script or a text-only bridge can send). Nullopt if it is neither.
std::optional<std::vector<std::string>> PathsFrom(const eng::MessageArg& arg) {
  if (const auto* list = std::any_cast<std::vector<std::string>>(&arg)) return *list;
  std::string text;
  if (!eng::detail::ConvertMessageArg(arg, text)) return std::nullopt;
  const std::optional<nlohmann::json> json = eng::ParseJson(text, "the content-pack path list");
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<std::string> paths;
  for (const nlohmann::json& entry : *json) {
    // Entries that are not strings are dropped one by one: ["a", 3, "b"] gives "a" and "b". A list
    // left empty this way is still a valid answer, unlike nullopt.
    if (entry.is_string()) paths.push_back(entry.get<std::string>());
    else eng::Log::Error("The content-pack path list holds a " + std::string(entry.type_name()) + "; it is skipped");
  }
  return paths;
}

// The view is looked up anew for each message, so no pointer is kept across a scene change.
// Without a current world the result is null, which callers treat like a missing view.
template <class View>
View* FindView() {
  eng::World* world = eng::World::Current();
  return world ? world->FindObjectOfType<View>() : nullptr;
}

// An ad the SDK sent for a screen that is still on its way: kept so the ad its request was made
// for appears once a scene with a view is up, instead of being lost.
void HoldAd(std::optional<PelloNaviteAdData>& held, const PelloNaviteAdData& data, std::string_view kind) {
  held = data;
  eng::Log::Info("The " + std::string(kind) + " waits for the next scene with a view for it");
}

}  // namespace

ClientIdeMessage::ClientIdeMessage() {
  OnMessage("callMsg", &ClientIdeMessage::callMsg);
  OnMessage("callFail", &ClientIdeMessage::callFail);
  OnMessage("callChannel", &ClientIdeMessage::callChannel);
  OnMessage("callNaviteData", &ClientIdeMessage::callNaviteData);
  OnMessage("hideNavite", &ClientIdeMessage::hideNavite);
  OnMessage("callIconNaviteData", &ClientIdeMessage::callIconNaviteData);
  OnMessage("IconSetActive", &ClientIdeMessage::IconSetActive);
  OnMessage("hideIconNavite", &ClientIdeMessage::hideIconNavite);
  // This handler takes the raw argument because the list can arrive in two forms; the typed
  // handlers above cannot accept both.
  OnMessage("callAbPath", [this](const eng::MessageArg& arg) {
    const std::optional<std::vector<std::string>> paths = PathsFrom(arg);
    if (!paths) {
      // Still an answer: a loader left waiting for a reply that already came would never start.
      eng::Log::Error("callAbPath needs a list of content-pack paths; answering with no paths");
      callAbPath({});
      return;
    }
    callAbPath(*paths);
  });
}

void ClientIdeMessage::OnStart() {
  initChannel = Channel::Null;
  showLogout = false;
  showMail = false;
  moreGames = false;
  ysclBtn = false;
  showAdIcon = false;
  platform = Platform::Null;
  mail = "";
  // The SDK's replies reach this object through the world's reply delivery.
  world().system<eng::ActivityReplySystem>();
  // Sent last, because settings that arrived before the resets above would be overwritten by them.
  ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::callMsg(const std::string& info) {
  eng::Log::Info("接收成功");
  // The bridge is told before the early returns, so a reply counts as received even when it is
  // empty or nobody waits for it.
  eng::ActivityBridge::Current().ReplyReceived("callMsg", info);
  // An empty text leaves the callback pending, so a later message can still finish the request.
  if (info.empty()) return;
  if (!Action) return;
  // Cleared before the call, so a callback that asks for another video keeps its new request.
  VideoCallback callback = std::move(Action);
  // The explicit reset is needed because a moved-from std::function is in an unspecified state and
  // might still test as set.
  Action = nullptr;
  callback(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
  eng::Log::Info("err：" + info);
  eng::ActivityBridge::Current().ReplyReceived("callFail", info);
  // Unlike callMsg, an empty text counts here too: any failure message ends the pending request.
  if (!Action) return;
  VideoCallback callback = std::move(Action);
  Action = nullptr;
  callback(false);
}

void ClientIdeMessage::callChannel(const std::string& info) {
  if (info.empty()) {
    eng::Log::Info("使用默认参数");
  } else {
    ReadChannelSettings(info);
  }
  // The fields are already updated at this point, so settings that nobody asked for still take
  // effect for code that reads them from this object.
  if (ActionCh.empty()) return;
  ChannelCallback oldest = std::move(ActionCh.front());
  // Removed before the call, so a callback may queue another request. Each reply answers one
  // request: with three waiting, two remain. An empty callback uses up its reply as well.
  ActionCh.pop_front();
  if (oldest) oldest(CurrentSettings());
}

void ClientIdeMessage::ReadChannelSettings(const std::string& info) {
  const std::optional<nlohmann::json> json = eng::ParseJson(info, "the channel settings");
  if (!json || !json->is_object()) {
    // Unreadable settings change nothing: the current (default or last) ones answer the request.
    eng::Log::Error("The channel settings are not a JSON object; keeping the current settings");
    return;
  }
  const JsonFieldReader r(*json, "channel settings");
  std::string name;
  // A readable reply replaces the settings as a whole. Each field falls back to its default before
  // its key is read, so a reply holding only "mail" turns the switches off and sets channel and
  // platform to Null.
  initChannel = Channel::Null;
  if (r.Read("channelName", name)) {
    if (const std::optional<Channel> channel = ParseChannel(name)) initChannel = *channel;
    else eng::Log::Error("channel settings.channelName \"" + name + "\" names no channel; using Null");
  }
  mail = "";
  r.Read("mail", mail);
  // Each switch is false unless the key holds true or false.
  auto readSwitch = [&r](std::string_view key, bool& field) {
    field = false;
    r.Read(key, field);
  };
  readSwitch("moreGames", moreGames);
  readSwitch("ysclBtn", ysclBtn);
  readSwitch("showMail", showMail);
  readSwitch("showAdIcon", showAdIcon);
  readSwitch("showExit", showExit);
  readSwitch("showLogout", showLogout);
  platform = Platform::Null;
  // The name is reused from the channel above, so it may be looked at only when this read
  // succeeds.
  if (r.Read("platform", name)) {
    if (const std::optional<Platform> parsed = ParsePlatform(name)) platform = *parsed;
    else eng::Log::Error("channel settings.platform \"" + name + "\" names no platform; using Null");
  }
}

ChannelObj ClientIdeMessage::CurrentSettings() const {
  // The order must follow the constructor, where showLogout comes before showExit. The switches
  // are all bool, so a swap would compile unnoticed.
  return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon, showLogout, showExit);
}

void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
  // A list is handed over once; one that comes with no request pending is dropped.
  if (!ActionAb) return;
  PathListCallback callback = std::move(ActionAb);
  ActionAb = nullptr;
  callback(paths);
}

void ClientIdeMessage::callNaviteData(const std::string& ad) {
  eng::Log::Info("接受到调用命令================>");
  const std::optional<PelloNaviteAdData> data = ParsePelloNaviteAdData(ad);
  if (!data) {
    eng::Log::Info("原生加载失败");
    return;
  }
  if (INativeAdView* view = FindView<INativeAdView>()) {
    heldAd_.reset();
    view->showNativeAD(*data);
  } else {
    eng::Log::Info("请添加广告预制体");
    HoldAd(heldAd_, *data, "native ad");
  }
}

void ClientIdeMessage::hideNavite() {
  heldAd_.reset();
  if (INativeAdView* view = FindView<INativeAdView>()) view->onCallNativeClose();
  else eng::Log::Info("请添加广告预制体");
}

void ClientIdeMessage::callIconNaviteData(const std::string& ad) {
  const std::optional<PelloNaviteAdData> data = ParsePelloNaviteAdData(ad);
  if (!data) {
    eng::Log::Info("原生ICON加载失败");
    return;
  }
  if (IIconNativeAdView* view = FindView<IIconNativeAdView>()) {
    heldIconAd_.reset();
    view->showNativeAD(*data);
  } else {
    eng::Log::Info("请添加广告预制体");
    HoldAd(heldIconAd_, *data, "icon native ad");
  }
}

void ClientIdeMessage::IconSetActive(const std::string& type) {
  // The comparison is exact, so "True" or "1" hides the group.
  if (IIconNativeAdView* view = FindView<IIconNativeAdView>()) view->setIconShow(type == "true");
  else eng::Log::Info("请添加ICON广告预制体");
}

void ClientIdeMessage::hideIconNavite() {
  heldIconAd_.reset();
  if (IIconNativeAdView* view = FindView<IIconNativeAdView>()) view->onCallNativeClose();
  else eng::Log::Info("请添加ICON广告预制体");
}

std::optional<PelloNaviteAdData> ClientIdeMessage::TakeHeldAd() { return std::exchange(heldAd_, std::nullopt); }

std::optional<PelloNaviteAdData> ClientIdeMessage::TakeHeldIconAd() {
  return std::exchange(heldIconAd_, std::nullopt);
}

}  // namespace game
