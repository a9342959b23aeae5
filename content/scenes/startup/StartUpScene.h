#pragma once
// Build index 0: the channel receiver (its object's name is how the SDK reaches it, and it
// survives every scene load) and the loader that hands over to build index 1.

namespace eng {
class Scene;
}

namespace content::scenes {

void BuildStartUpScene(eng::Scene& scene);

}  // namespace content::scenes
