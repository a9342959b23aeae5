#pragma once
// Shows a video on a UI image: the video player and the raw image of the same object; each frame
// the image takes the player's texture once there is one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class PlayVideoOnUGUI : public eng::Component {
 public:
  void Start() override;
  void Update() override;

  const eng::VideoPlayer* videoPlayer() const { return _videoPlayer.get(); }

 private:
  eng::Ref<eng::VideoPlayer> _videoPlayer;
  eng::Ref<eng::RawImage> _rawImage;
};

}  // namespace game
