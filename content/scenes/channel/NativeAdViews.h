#pragma once
// The publisher's native-ad panel and icon ad, placed in each scene that requests native ads.

namespace eng {
class Scene;
}

namespace content::scenes {

void PlaceNativeAdViews(eng::Scene& scene);

}  // namespace content::scenes
