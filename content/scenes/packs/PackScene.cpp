/*
 * Turns a content pack's JSON text into a checked description, then builds a playable scene from
 * it. ReadPackScene parses the text, enforces limits on counts, numbers and text lengths, and
 * returns nothing if the scene as a whole is unusable. A single bad object is logged and dropped
 * while the rest go on. BuildPackScene trusts the description and does no range checks of its own,
 * so descriptions should reach it through the reader. It sets the world's look, then adds the
 * camera, light, meshes and a canvas with a way back.
 */
#include "content/scenes/packs/PackScene.h"

#include <cmath>

#include "content/templates/Materials.h"
#include "content/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/packs/ContentPack.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace content::scenes {
namespace {

// Exceeding this refuses the whole scene, whereas an object that breaks the coordinate or size
// limits is merely left out.
constexpr size_t kMaxObjects = 256;
constexpr float kMaxCoordinate = 10000;
constexpr float kMaxSize = 2000;
constexpr size_t kMaxText = 120;  // bytes of a name, title or subtitle

using Json = nlohmann::json;

// Reads [x, y, z] into `out` when every number is finite and within `limit` (and at least `min`).
bool ReadVector(const Json& value, eng::Vec3& out, float min, float limit) {
  if (!value.is_array() || value.size() != 3) return false;
  // Filled locally and copied out at the end, so a failure at the third number leaves `out` as it
  // was.
  eng::Vec3 v;
  for (int i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    // Checked as a double before narrowing, so a value such as 1e300 is turned down before it
    // could overflow a float. Both bounds are inclusive.
    const double n = value[i].get<double>();
    if (!std::isfinite(n) || n < min || n > limit) return false;
    v[i] = static_cast<float>(n);
  }
  out = v;
  return true;
}

// Channels run from 0 to 1, so [1, 0.5, 0] is accepted and [255, 128, 0] is not. Alpha is fixed at
// 1 because packs give three numbers.
bool ReadColor(const Json& value, eng::Color& out) {
  eng::Vec3 rgb;
  if (!ReadVector(value, rgb, 0, 1)) return false;
  out = eng::Color(rgb.x, rgb.y, rgb.z, 1);
  return true;
}

bool ReadText(const Json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  // A missing key is not an error: the caller's default stays. False is returned for a key that is
  // present but is not a string or is too long.
  if (it == object.end()) return true;
  // The limit counts bytes, not characters. Chinese characters that take three bytes each in UTF-8
  // reach it at 40.
  if (!it->is_string() || it->get<std::string>().size() > kMaxText) return false;
  out = it->get<std::string>();
  return true;
}

// Names are matched exactly, including case, so "box" is unknown.
std::optional<eng::MeshShape> ShapeNamed(const std::string& name) {
  if (name == "Box") return eng::MeshShape::Box;
  if (name == "Sphere") return eng::MeshShape::Sphere;
  if (name == "Capsule") return eng::MeshShape::Capsule;
  if (name == "Cylinder") return eng::MeshShape::Cylinder;
  if (name == "Plane") return eng::MeshShape::Plane;
  return std::nullopt;
}

std::optional<PackSceneObject> ReadObject(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  PackSceneObject object;
  const auto shape = value.find("shape");
  // The shape is required, while name, position, size and color may be absent and then keep the
  // defaults of PackSceneObject.
  if (!ReadText(value, "name", object.name) || shape == value.end() || !shape->is_string()) return std::nullopt;
  const std::optional<eng::MeshShape> parsed = ShapeNamed(shape->get<std::string>());
  if (!parsed) return std::nullopt;
  object.shape = *parsed;
  // Each row pairs a key with the field it fills and its bounds. Positions may be negative; sizes
  // start at 0.
  for (const auto& [key, into, min, limit] : {std::tuple{"position", &object.position, -kMaxCoordinate, kMaxCoordinate},
                                              std::tuple{"size", &object.size, 0.0f, kMaxSize}}) {
    const auto it = value.find(key);
    if (it != value.end() && !ReadVector(*it, *into, min, limit)) return std::nullopt;
  }
  const auto color = value.find("color");
  if (color != value.end() && !ReadColor(*color, object.color)) return std::nullopt;
  return object;
}

// Fields are written as they are read, so on failure `d` may be partly changed. The caller then
// drops the whole description.
bool ReadLook(const Json& root, PackSceneDescription& d) {
  for (const auto& [key, into] : {std::pair{"sky", &d.sky}, std::pair{"horizon", &d.horizon}, std::pair{"ambient", &d.ambient}}) {
    const auto it = root.find(key);
    if (it != root.end() && !ReadColor(*it, *into)) return false;
  }
  const auto camera = root.find("camera");
  if (camera == root.end()) return true;
  if (!camera->is_object()) return false;
  for (const auto& [key, into] : {std::pair{"position", &d.cameraPosition}, std::pair{"lookAt", &d.cameraLookAt}}) {
    const auto it = camera->find(key);
    if (it != camera->end() && !ReadVector(*it, *into, -kMaxCoordinate, kMaxCoordinate)) return false;
  }
  return true;
}

}  // namespace

std::optional<PackSceneDescription> ReadPackScene(std::string_view json, const std::string& where) {
  const std::optional<Json> root = eng::ParseJson(json, where);
  // Logs the reason and yields nullopt, so each refusal can be a single return statement.
  auto refuse = [&where](const std::string& why) {
    eng::Log::Error("Pack scene " + where + " refused: " + why);
    return std::nullopt;
  };
  if (!root || !root->is_object()) return refuse("it is not a JSON object");
  PackSceneDescription d;
  const auto name = root->find("scene");
  // Besides the object list, this is the one required entry. It must pass the same name check as a
  // pack.
  if (name == root->end() || !name->is_string() || !eng::IsValidPackName(name->get<std::string>())) {
    return refuse("\"scene\" must be 1 to 64 letters, digits, '_' or '-'");
  }
  d.scene = name->get<std::string>();
  if (!ReadText(*root, "title", d.title) || !ReadText(*root, "subtitle", d.subtitle) ||
      !ReadText(*root, "backScene", d.backScene)) {
    return refuse("\"title\", \"subtitle\" and \"backScene\" must be texts of at most 120 bytes");
  }
  if (!ReadLook(*root, d)) return refuse("a colour or the camera is not three numbers within bounds");
  const auto objects = root->find("objects");
  if (objects == root->end() || !objects->is_array()) return refuse("\"objects\" must be a list");
  if (objects->size() > kMaxObjects) return refuse("more than " + std::to_string(kMaxObjects) + " objects");
  for (size_t i = 0; i < objects->size(); ++i) {
    // Dropped objects leave no gap: if entry 1 of three is bad, entry 2 becomes d.objects[1]. The
    // log gives the position in the pack's own list, counted from 0.
    if (std::optional<PackSceneObject> object = ReadObject((*objects)[i])) {
      d.objects.push_back(std::move(*object));
    } else {
      eng::Log::Error("Pack scene " + where + ": object " + std::to_string(i) +
                      " needs a known \"shape\" and numbers within bounds; it is left out");
    }
  }
  return d;
}

void BuildPackScene(eng::Scene& scene, const PackSceneDescription& d) {
  eng::World& world = scene.world();
  // These settings belong to the world, not to the scene, so each one is written here, fog
  // included, instead of relying on what they held before.
  eng::RenderSettings& look = world.system<eng::RenderWorld>().settings;
  look.skyColor = d.sky;
  look.horizonColor = d.horizon;
  look.ambientLight = d.ambient;
  look.fog = false;

  ObjectBuilder camera = Build(scene, "Main Camera").Tag("MainCamera").At(d.cameraPosition);
  // The direction depends on where the camera stands, so this must follow At.
  camera.object().transform().LookAt(d.cameraLookAt);
  camera.With<eng::Camera>([](eng::Camera& c) { c.farClipPlane = 1000; });
  Build(scene, "Directional Light").Euler({45, -35, 0}).With<eng::Light>([](eng::Light& light) {
    light.type = eng::LightType::Directional;
    light.intensity = 1.1f;
  });
  for (const PackSceneObject& object : d.objects) {
    // An object without a name gets "Object", so names in the scene need not be unique.
    Build(scene, object.name.empty() ? "Object" : object.name)
        .At(object.position)
        .Add<eng::MeshRenderer>(eng::Mesh::Of(object.shape, object.size))
        .SetSharedMaterial(templates::Coloured("Pack", object.color));
  }

  ObjectBuilder canvas = ui::ScreenCanvas(scene);
  // A dark band, so the title reads over any sky a pack chooses.
  ui::Decor(canvas, "TitleBand", {{0.5f, 1}, {0, -34}, {1280, 110}}, eng::Color(0, 0, 0, 0.35f));
  ui::Label(canvas, "Title", {{0.5f, 1}, {0, -50}, {1000, 70}}, d.title, 52, ui::palette::kGold, eng::TextAnchor::MiddleCenter, true);
  ui::Label(canvas, "Subtitle", {{0.5f, 1}, {0, -110}, {1000, 36}}, d.subtitle, 22, ui::palette::kText);
  // The click happens after this function has returned, when `d` may no longer exist, so the
  // lambda carries its own copy of the name.
  const std::string back = d.backScene;
  ui::CaptionButton(canvas, "BackBtn", {{0, 1}, {24, -24}, {150, 64}}, "返回", [&world, back] { world.LoadScene(back); },
                    "LoadScene(" + back + ")", {ui::palette::kQuiet, 26, "BACK"});
}

}  // namespace content::scenes
