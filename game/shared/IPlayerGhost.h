#pragma once
// Anything that binds itself to the current hero (the weapons HUD, the camera rig, the radar).

namespace game {

class PlayerController;

class IPlayerGhost {
 public:
  virtual ~IPlayerGhost() = default;
  virtual void SetPlayer(PlayerController& player) = 0;
  virtual void DeletePlayer(PlayerController& player) = 0;
};

}  // namespace game
