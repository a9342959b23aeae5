#pragma once
// The demonstration scene (catalog::kDemonstrationScene): the camera flies round the yard, then
// rides with the dinosaur, which walks through the opening door and catches and blows up a
// running dummy; a ball the player rolls into two trigger zones; the help panel; a video on the
// UI.

namespace eng {
class Scene;
}

namespace content::scenes {

void BuildDemonstration(eng::Scene& scene);

}  // namespace content::scenes
