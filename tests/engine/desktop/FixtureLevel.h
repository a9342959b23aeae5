#pragma once
// A small level built in code for windowed tests: ground, sky, sun, a lamp, boxes, a hero-sized
// capsule, a sphere, a ray and a puff of particles, seen by a main camera and a corner radar
// (the bottom-right quarter, 30% high).

namespace eng {
class World;
}

namespace testing_desktop {

// The radar camera leaves this layer out, so its corner shows markers on a dark background.
inline constexpr int kGroundLayer = 8;

// Builds the level into the world's active scene.
void BuildFixtureLevel(eng::World& world);

}  // namespace testing_desktop
