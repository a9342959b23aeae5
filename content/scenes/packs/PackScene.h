#pragma once
// A scene described as data, as content packs carry it ("scenes/<Name>.json"):
//
//   {"scene": "BonusCanyon", "title": "峡谷巡逻", "subtitle": "...", "backScene": "MainMenu",
//    "sky": [r, g, b], "horizon": [r, g, b], "ambient": [r, g, b],
//    "camera": {"position": [x, y, z], "lookAt": [x, y, z]},
//    "objects": [{"name": "Rock", "shape": "Box", "position": [x, y, z], "size": [x, y, z],
//                 "color": [r, g, b]}, ...]}
//
// Shapes: Box, Sphere, Capsule, Cylinder, Plane. Colours are 0..1, positions within 10000 units
// of the origin, sizes 0..2000, at most 256 objects. The scene gets a camera, a light, its
// objects, and a canvas with its title and a back button to `backScene`. Whatever is outside
// these bounds is refused with an error line: a bad object is left out, a bad scene is not built.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace eng {
class Scene;
}

namespace content::scenes {

struct PackSceneObject {
  std::string name;
  eng::MeshShape shape = eng::MeshShape::Box;
  eng::Vec3 position{0.0f};
  eng::Vec3 size{1.0f};
  eng::Color color{0.7f, 0.7f, 0.7f, 1};
};

struct PackSceneDescription {
  std::string scene;
  std::string title;
  std::string subtitle;
  std::string backScene = "MainMenu";
  eng::Color sky{0.45f, 0.62f, 0.85f, 1};
  eng::Color horizon{0.8f, 0.86f, 0.92f, 1};
  eng::Color ambient{0.35f, 0.38f, 0.42f, 1};
  eng::Vec3 cameraPosition{0, 20, -40};
  eng::Vec3 cameraLookAt{0.0f};
  std::vector<PackSceneObject> objects;
};

// The description in `json`, or nullopt after an error line naming `where` (pack and file).
std::optional<PackSceneDescription> ReadPackScene(std::string_view json, const std::string& where);
void BuildPackScene(eng::Scene& scene, const PackSceneDescription& description);

}  // namespace content::scenes
