#include "game/shared/MinimapMarkers.h"

#include <utility>

#include "engine/core/RunState.h"

namespace game::minimap {
namespace {

struct RemoverHolder {
  MarkerRemover remover;
};
// The minimap of this run (a new world starts without one).
MarkerRemover& Remover() { return eng::RunState::Current().Get<RemoverHolder>().remover; }

}  // namespace

void SetMarkerRemover(MarkerRemover remover) { Remover() = std::move(remover); }

void RemoveMarker(eng::GameObject& enemy) {
  if (Remover()) Remover()(enemy);
}

}  // namespace game::minimap
