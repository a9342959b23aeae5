#pragma once
// The content-pack screen: its scene name, and the scene it opens once the packs have loaded (the
// sample pack, data/packs/sample.pack, brings it).

#include <string_view>

namespace content::catalog {

inline constexpr std::string_view kContentPacksScene = "ContentPacks";
inline constexpr std::string_view kPackSceneToOpen = "BonusCanyon";

}  // namespace content::catalog
