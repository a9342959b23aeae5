/*
 * Sets its object's visibility once at start, and hides it when there is no receiver to ask.
 */
#include "game/channel/AdShowIcon.h"

#include "engine/core/GameObject.h"
#include "game/channel/ClientIdeMessage.h"

namespace game {

void AdShowIcon::Start() {
  const ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  ChengeShow(receiver && receiver->showAdIcon);
}

void AdShowIcon::ChengeShow(bool show) { gameObject().SetActive(show); }

}  // namespace game
