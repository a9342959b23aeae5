#pragma once
// Vertex data of the built-in shapes and of height-field grounds, built on the CPU once.

#include <vector>

#include "engine/desktop/RenderList.h"

namespace eng::desktop {

// The shape in the units RenderList.h gives. Not for MeshShape::Custom (returns an empty mesh).
MeshData BuildShapeMesh(MeshShape shape);

// A capsule along y filling the box -0.5..0.5, for a height `heightOverDiameter` times its
// diameter (at least 1: shorter capsules are spheres). Its caps are squashed in y so that they are
// round once the mesh is scaled by (diameter, height, diameter).
MeshData BuildCapsuleMesh(float heightOverDiameter);

// A ground of `columns` x `rows` height samples (row-major, x then z) spread over `size` metres
// on XZ, centred on the origin, at the sampled heights. Fewer than 2x2 samples gives an empty mesh.
MeshData BuildHeightFieldMesh(const std::vector<float>& heights, int columns, int rows, Vec2 size);

}  // namespace eng::desktop
