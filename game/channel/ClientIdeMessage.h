#pragma once
// The receiving side of the channel bridge: a scene component (its object is named
// "ClientIdeMessage") that survives scene changes and receives the SDK's replies as named messages,
// handing them to the callbacks the game registered with ClientIdeSystem.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/channel/ChannelObj.h"
#include "game/channel/MonoSingleton.h"
#include "game/channel/PelloNaviteAdData.h"

namespace game {

using VideoCallback = std::function<void(bool completed)>;
using ChannelCallback = std::function<void(const ChannelObj&)>;
using PathListCallback = std::function<void(const std::vector<std::string>&)>;

class ClientIdeMessage : public MonoSingleton<ClientIdeMessage> {
 public:
  static constexpr std::string_view kTypeName = "ClientIdeMessage";

  VideoCallback Action;                 // the pending rewarded-video result callback
  std::deque<ChannelCallback> ActionCh; // pending channel-settings callbacks, oldest first
  PathListCallback ActionAb;            // the pending content-pack path-list callback

  // The last received channel settings.
  Channel initChannel = Channel::Null;
  std::string mail;
  bool showMail = false;
  bool moreGames = false;
  bool ysclBtn = false;
  bool showAdIcon = false;
  bool showLogout = false;
  bool showExit = false;
  bool showAdView = false;      // never set or read
  bool showAdIconView = false;  // never set or read
  Platform platform = Platform::Null;

  ClientIdeMessage();

  void OnStart() override;

  // ---- called by the channel SDK by name ----
  // Any non-empty text: the rewarded video was watched to the end.
  void callMsg(const std::string& info);
  // The rewarded video failed or was closed early.
  void callFail(const std::string& info);
  // Channel settings JSON, or "" for "keep the current ones".
  void callChannel(const std::string& info);
  void callAbPath(const std::vector<std::string>& paths);
  void callNaviteData(const std::string& ad);
  void hideNavite();
  void callIconNaviteData(const std::string& ad);
  // "true" shows the icon ad group, anything else hides it.
  void IconSetActive(const std::string& type);
  void hideIconNavite();

  // An ad that arrived while no view of its kind was loaded (the start-up request is answered
  // during the splash screen), handed over once: the next view to start shows it.
  std::optional<PelloNaviteAdData> TakeHeldAd();
  std::optional<PelloNaviteAdData> TakeHeldIconAd();

 private:
  // Reads the settings keys into the fields; a bad value is an error line and that key's default.
  void ReadChannelSettings(const std::string& info);
  ChannelObj CurrentSettings() const;

  // The latest ad of each kind that found no view; a later ad replaces it, a close drops it.
  std::optional<PelloNaviteAdData> heldAd_;
  std::optional<PelloNaviteAdData> heldIconAd_;
};

}  // namespace game
