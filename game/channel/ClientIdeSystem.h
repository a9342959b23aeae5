#pragma once
// The sending side of the channel bridge: turns a command name and one text parameter into a call
// of the Android activity method of that name. Every path ends in ClientCell. Three kinds of
// request also leave a callback with the receiver for the SDK's later reply.

#include <concepts>
#include <string_view>

#include "game/channel/ClientIdeMessage.h"

namespace game {

class ClientIdeSystem {
 public:
  static void Control(std::string_view name);
  static void Control(std::string_view name, std::string_view parameter);
  // Sends the test form of `name` when `test` is true. (A template, so that a text literal never
  // picks this overload through a pointer-to-bool conversion.)
  template <class Bool>
    requires std::same_as<Bool, bool>
  static void Control(std::string_view name, Bool test) {
    SendTestable(name, "", test);
  }
  template <class Bool>
    requires std::same_as<Bool, bool>
  static void Control(std::string_view name, std::string_view parameter, Bool test) {
    SendTestable(name, parameter, test);
  }
  static void Control(std::string_view name, std::string_view parameter, bool test, VideoCallback callback);
  static void Control(std::string_view name, std::string_view parameter, VideoCallback callback);
  static void Control(std::string_view name, ChannelCallback callback);
  static void Control(std::string_view name, std::string_view parameter, ChannelCallback callback);
  static void Control(std::string_view name, PathListCallback callback);

  // Logs, leaves `callback` as the pending video result when `name` is a video request, sends.
  static void IS_HOST_CLIENT(std::string_view name, std::string_view parameter, VideoCallback callback);
  // Logs, queues the channel-settings callback, sends.
  static void IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter, ChannelCallback callback);
  // Logs, sets the path-list callback, sends.
  static void IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathListCallback callback);
  // The native call: the activity method `name` with `parameter`.
  static void ClientCell(std::string_view name, std::string_view parameter);

 private:
  static void SendTestable(std::string_view name, std::string_view parameter, bool test);
};

}  // namespace game
