#pragma once
// Detail a material asks the renderer to paint over its colour, so that large surfaces are not
// flat: made from the surface's world position, no image files. Water also moves with time.

#include <cstdint>

namespace eng {

enum class SurfaceDetail : uint8_t { None, Asphalt, Grass, Concrete, Windows, Water };

}  // namespace eng
