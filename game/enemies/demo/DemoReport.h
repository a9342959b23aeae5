#pragma once
// The snapshot's "demonstration": the scene state, the camera path, the door, the dinosaur, every
// dummy, the help panel, the trigger zones and the video image. Registered by the scene controller.

namespace game {

void ReportDemonstration();
void RemoveDemonstrationReport();

}  // namespace game
