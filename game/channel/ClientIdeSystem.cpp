#include "game/channel/ClientIdeSystem.h"

#include <exception>
#include <string>

#include "engine/channel/ActivityBridge.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIde.h"

namespace game {
namespace {

std::string CellLine(std::string_view colour, std::string_view name, std::string_view parameter) {
  return "<color=" + std::string(colour) + "> ============== Cell: " + std::string(name) +
         " , parame: " + std::string(parameter) + " ============ </color>";
}

bool IsVideoRequest(std::string_view name) { return name == ClientIde::Video || name == ClientIde::TestVideo; }

// The receiver that will get the reply. Without one the reply could never reach the game, so the
// request is not sent at all (the game creates the receiver in its first scene).
ClientIdeMessage* ReceiverFor(std::string_view name) {
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  if (!receiver) {
    eng::Log::Error("No ClientIdeMessage in the loaded scenes: \"" + std::string(name) +
                    "\" is not sent, its reply would be lost");
  }
  return receiver;
}

}  // namespace

void ClientIdeSystem::Control(std::string_view name) { IS_HOST_CLIENT(name, "", nullptr); }

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter) {
  IS_HOST_CLIENT(name, parameter, nullptr);
}

void ClientIdeSystem::SendTestable(std::string_view name, std::string_view parameter, bool test) {
  IS_HOST_CLIENT(test ? ClientIde::TestForm(name) : std::string(name), parameter, nullptr);
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, bool test, VideoCallback callback) {
  IS_HOST_CLIENT(test ? ClientIde::TestForm(name) : std::string(name), parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, VideoCallback callback) {
  IS_HOST_CLIENT(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, PathListCallback callback) {
  IS_HOST_AB_PATH(name, "", std::move(callback));
}

void ClientIdeSystem::IS_HOST_CLIENT(std::string_view name, std::string_view parameter, VideoCallback callback) {
  eng::Log::Info(CellLine("#005aff", name, parameter));
  if (IsVideoRequest(name)) {
    ClientIdeMessage* receiver = ReceiverFor(name);
    if (!receiver) return;
    // A new request replaces an unanswered one, also when it brings no callback.
    receiver->Action = std::move(callback);
  }
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter,
                                             ChannelCallback callback) {
  eng::Log::Info(CellLine("#fbff00", name, parameter));
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionCh.push_back(std::move(callback));
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathListCallback callback) {
  eng::Log::Info(CellLine("#fbff00", name, parameter));
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionAb = std::move(callback);
  ClientCell(name, parameter);
}

void ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
  try {
    eng::ActivityBridge::Current().Call(name, parameter);
  } catch (const std::exception& e) {
    // A failing native call must not take the game down with it.
    eng::Log::Error("The activity call " + std::string(name) + " failed: " + e.what());
  } catch (...) {
    // A native layer may raise something that is no standard exception.
    eng::Log::Error("The activity call " + std::string(name) + " failed");
  }
}

}  // namespace game
