#pragma once
// The one thing the game asks of the minimap here: forget the marker of an enemy that was
// destroyed. The minimap registers how it does that; until one does, removal does nothing.

#include <functional>

namespace eng {
class GameObject;
}

namespace game::minimap {

using MarkerRemover = std::function<void(eng::GameObject& enemy)>;

// Replaces the remover (an empty function restores the default that does nothing).
void SetMarkerRemover(MarkerRemover remover);
// Removes `enemy`'s marker at once.
void RemoveMarker(eng::GameObject& enemy);

}  // namespace game::minimap
