#pragma once
// Vertex data of the built-in shapes and of height-field grounds, built on the CPU once.

#include <vector>

#include "engine/desktop/RenderList.h"

namespace eng::desktop {

// The shape in the units RenderList.h gives. Not for MeshShape::Custom (returns an empty mesh).
MeshData BuildShapeMesh(MeshShape shape);

// A ground of `columns` x `rows` height samples (row-major, x then z) spread over `size` metres
// on XZ, centred on the origin. Fewer than 2x2 samples gives an empty mesh.
MeshData BuildHeightFieldMesh(const std::vector<float>& heights, int columns, int rows, Vec2 size);

}  // namespace eng::desktop
