/*
 * Instantiates the native-ad canvas, then the icon-ad canvas, in the scene's world and keeps no
 * reference to either.
 */
#include "content/scenes/channel/NativeAdViews.h"

#include "content/templates/channel/NativeAdTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace content::scenes {

void PlaceNativeAdViews(eng::Scene& scene) {
  scene.world().Instantiate(templates::kNativeAdCanvas);
  scene.world().Instantiate(templates::kIconAdCanvas);
}

}  // namespace content::scenes
