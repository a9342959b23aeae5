#pragma once
// How a material's named properties show on screen. The effects of the game write these:
//   "_Color"        base colour (alpha below 1 draws blended)
//   "_Visibility"   0..1, multiplies the alpha: debris fading out
//   "_DamageColor"  rgb laid over the surface by its alpha: the damage flash
//   "_BurnLevel"    0..1, darkens towards black: burning debris
//   "_Emission"     0..1, share of the colour shown unlit (lamps, glowing parts);
//                   shaders named "Unlit/..." are fully emissive
//   mainTexture     any name shows a checker that mainTextureOffset moves (tracks that roll)
// Properties a material lacks leave the look alone (and log nothing: drawing reads every frame).

#include "engine/desktop/RenderList.h"

namespace eng {
class Material;
}

namespace eng::desktop {

SurfaceLook LookOf(const Material* material);

}  // namespace eng::desktop
