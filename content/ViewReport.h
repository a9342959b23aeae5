#pragma once
// What the last frame was drawn from, in the snapshot under "view": the main camera's pose and
// lens and the sun's direction. Screenshot tests work out from it where a building's shadow or
// the horizon must show in the picture.

namespace eng {
class World;
}

namespace content {

void ReportView(eng::World& world);

}  // namespace content
