#pragma once
// The publisher's native-ad views as templates, placed by every scene that requests native ads:
//   "NativeAdCanvas"  the full native-ad panel (ADCanvasInfo) on its own canvas, hidden until an ad
//   "IconAdCanvas"    the icon ad (ADCanvasIconInfo): a mini icon or a compact panel at an edge

namespace eng {
class World;
}

namespace content::templates {

inline constexpr const char* kNativeAdCanvas = "NativeAdCanvas";
inline constexpr const char* kIconAdCanvas = "IconAdCanvas";

void RegisterNativeAdTemplates(eng::World& world);

}  // namespace content::templates
