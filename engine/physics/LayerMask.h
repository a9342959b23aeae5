#pragma once
// The 32 layers a scene object can be on, their names, and masks of layers for queries and for
// the collision matrix (PhysicsWorld::IgnoreLayerCollision).
//
// Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
// Layers 3 and 6..31 are free for content to name (LayerMask::SetLayerName). Names are global to
// the program, like the project's layer settings.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

inline constexpr int kLayerCount = 32;

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;  // rays with the default mask pass through these objects
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
}  // namespace layers

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer except "Ignore Raycast": the default mask of ray casts.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << layers::kIgnoreRaycast);

// A set of layers as a bit mask (bit n = layer n). Converts to and from its integer value, so a
// mask "set in the scene" can be written as 512 or as LayerMask::GetMask({"Enemy"}).
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

  // The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are skipped.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // Names a free layer (3 or 6..31). Renaming a built-in layer or one out of range logs an error
  // and changes nothing. An empty name frees the layer again.
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace eng
