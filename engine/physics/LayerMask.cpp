/*
 * Keeps one program-wide table of layer names and converts between names, indices and bit masks.
 * The table is built with the built-in names on first use, and SetLayerName alone changes it
 * afterwards.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/services/Log.h"

namespace eng {

namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[layers::kDefault] = "Default";
    n[layers::kTransparentFX] = "TransparentFX";
    n[layers::kIgnoreRaycast] = "Ignore Raycast";
    n[layers::kWater] = "Water";
    n[layers::kUI] = "UI";
    return n;
  }();
  return names;
}

bool IsBuiltIn(int layer) {
  return layer == layers::kDefault || layer == layers::kTransparentFX || layer == layers::kIgnoreRaycast ||
         layer == layers::kWater || layer == layers::kUI;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // Searches upwards, so a duplicate name resolves to its lowest layer: with layer 8 also called
  // "Water", the answer is 4.
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t bits = 0;
  // An unknown name gives -1, for which Bit returns 0. {"Water", "UI"} gives 16 | 32 = 48.
  for (std::string_view name : names) bits |= Bit(NameToLayer(name));
  return LayerMask(bits);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
    Log::Error("Layer " + std::to_string(layer) + " cannot be named \"" + name +
               "\": use layer 3 or one of 6..31 (0, 1, 2, 4 and 5 are built in)");
    return false;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace eng
