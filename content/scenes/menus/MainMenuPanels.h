#pragma once
// The main menu's two panels: the seven-day sign-in calendar, on a canvas of its own that lies
// over the menu, and the coin store, under the menu's canvas. Each returns what its menu button
// opens it with.

#include <functional>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::scenes {

std::function<void()> BuildSignInPanel(eng::Scene& scene);
std::function<void()> BuildStorePanel(eng::GameObject& canvas);

}  // namespace content::scenes
