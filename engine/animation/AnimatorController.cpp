/*
 * Appends parameters and layers without rejecting duplicate names. Lookups scan in order of
 * addition, compare names exactly and return the first match, or null when there is none.
 */
#include "engine/animation/AnimatorController.h"

namespace eng {

AnimatorState* AnimatorLayer::FindState(std::string_view stateName) {
  for (AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
  AnimatorParameter& p = parameters.emplace_back();
  p.name = std::move(parameterName);
  p.type = type;
  return p;
}

// Layers sit in a deque, whose elements do not move on an append, so references to earlier layers
// survive this call.
AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
  AnimatorLayer& layer = layers.emplace_back();
  layer.name = std::move(layerName);
  return layer;
}

AnimatorLayer* AnimatorController::FindLayer(std::string_view layerName) {
  for (AnimatorLayer& layer : layers) {
    if (layer.name == layerName) return &layer;
  }
  return nullptr;
}

}  // namespace eng
