/*
 * Fetches the player and the image once in Start, then hands over the player's texture each frame;
 * until there is one, the image keeps its own.
 */
#include "game/enemies/demo/PlayVideoOnUGUI.h"

#include "engine/core/GameObject.h"

namespace game {

void PlayVideoOnUGUI::Start() {
  _videoPlayer = gameObject().GetComponent<eng::VideoPlayer>();
  _rawImage = gameObject().GetComponent<eng::RawImage>();
}

void PlayVideoOnUGUI::Update() {
  eng::VideoPlayer* player = _videoPlayer.get();
  eng::RawImage* image = _rawImage.get();
  if (player && image && player->texture()) image->texture = player->texture();
}

}  // namespace game
