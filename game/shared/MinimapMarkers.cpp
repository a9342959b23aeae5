#include "game/shared/MinimapMarkers.h"

#include <utility>

namespace game::minimap {
namespace {

MarkerRemover& Remover() {
  static MarkerRemover remover;
  return remover;
}

}  // namespace

void SetMarkerRemover(MarkerRemover remover) { Remover() = std::move(remover); }

void RemoveMarker(eng::GameObject& enemy) {
  if (Remover()) Remover()(enemy);
}

}  // namespace game::minimap
