#include "content/builder/ObjectBuilder.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

ObjectBuilder& ObjectBuilder::Mesh(eng::Mesh mesh, const std::shared_ptr<eng::Material>& look) {
  object_.AddComponent<eng::MeshRenderer>(std::move(mesh)).SetSharedMaterial(look);
  return *this;
}

ObjectBuilder& ObjectBuilder::MeshChild(std::string name, eng::Mesh mesh, const std::shared_ptr<eng::Material>& look,
                                        const eng::Vec3& at, const eng::Vec3& euler) {
  Child(std::move(name)).At(at).Euler(euler).Mesh(std::move(mesh), look);
  return *this;
}

ObjectBuilder& ObjectBuilder::MeshChild(std::string name, eng::Mesh mesh, const std::shared_ptr<eng::Material>& look,
                                        const eng::Vec3& at) {
  Child(std::move(name)).At(at).Mesh(std::move(mesh), look);
  return *this;
}

}  // namespace content
