#pragma once
// The channel-info panel: shows its more-games and privacy buttons and the customer-service
// address as the channel settings allow. It asks for the settings when it is created.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/channel/ChannelObj.h"

namespace game {

class ADEvent : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Email;     // carries a Text: "客服邮箱:" and the address
  eng::Ref<eng::GameObject> MoreGame;
  eng::Ref<eng::GameObject> YsclBtn;

  void Awake() override;

  // Requests the channel settings; the reply shows or hides the panel's parts.
  void upGrop();
  void More();
  void yinsi();

 private:
  void Apply(const ChannelObj& channel);
};

}  // namespace game
