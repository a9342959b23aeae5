/*
 * Requests the channel settings when the panel awakes and applies them to its buttons and address
 * text when the reply comes. Both the reply callback and the state report hold a reference that
 * they check before use, since either may run after the panel is gone. The two button handlers
 * only send a command and expect no answer.
 */
#include "game/channel/ADEvent.h"

#include "engine/core/StateReport.h"
#include "engine/services/Json.h"
#include "engine/ui/Text.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {
namespace {

// An empty reference counts as not shown.
bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

void ADEvent::Awake() {
  const eng::Ref<ADEvent> self(*this);
  eng::StateReport::Add("channelInfo", [self] {
    eng::OrderedJson out = eng::OrderedJson::object();
    const ADEvent* panel = self.get();
    if (!panel) return out;
    const eng::Text* mail = panel->Email ? panel->Email->GetComponentInChildren<eng::Text>(true) : nullptr;
    // This is the whole displayed text, so after a reply it includes the label that Apply puts
    // before the address.
    out["email"] = mail ? mail->text : "";
    out["emailShown"] = Shown(panel->Email);
    out["moreGamesShown"] = Shown(panel->MoreGame);
    out["privacyShown"] = Shown(panel->YsclBtn);
    return out;
  });
  upGrop();
}

void ADEvent::upGrop() {
  // The reply may come after this panel's scene is gone: the callback then does nothing.
  const eng::Ref<ADEvent> self(*this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([self](const ChannelObj& channel) {
                             if (ADEvent* panel = self.get()) panel->Apply(channel);
                           }));
}

// Each part is optional, and a missing one is skipped. The address is written even when showMail
// is false, so the hidden text still follows the settings.
void ADEvent::Apply(const ChannelObj& channel) {
  if (eng::GameObject* privacy = YsclBtn.get()) privacy->SetActive(channel.ysclBtn);
  if (eng::GameObject* more = MoreGame.get()) more->SetActive(channel.moreGames);
  eng::GameObject* email = Email.get();
  if (!email) return;
  email->SetActive(channel.showMail);
  if (auto* text = email->GetComponentInChildren<eng::Text>(true)) text->text = "客服邮箱:" + channel.mail;
}

void ADEvent::More() { ClientIdeSystem::Control(ClientIde::MoreExciting); }

void ADEvent::yinsi() { ClientIdeSystem::Control(ClientIde::Yscl); }

}  // namespace game
