#pragma once
// A HUD built in code over a 640x360 reference canvas, with elements at known places and in
// known colours, for checking the UI drawing at pixel level.

#include <string>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace testing_desktop {

struct FixtureHud {
  eng::GameObject* canvas = nullptr;
  eng::GameObject* topBar = nullptr;    // across the top, 40 units high, colour (0.1, 0.2, 0.8)
  eng::GameObject* healthBar = nullptr; // bottom left at (20, 20) units, 200 x 20, green, filled half from the left
  eng::GameObject* panel = nullptr;     // centred 100 x 100 white square in a canvas group at alpha 0.5
  eng::GameObject* fireButton = nullptr;// bottom right, 120 x 60, red rounded, labelled
};

inline const std::string kScoreText = "得分 1200";
inline const std::string kFireText = "开火";

FixtureHud BuildFixtureHud(eng::World& world);

}  // namespace testing_desktop
