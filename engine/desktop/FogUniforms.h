#pragma once
// Sets the fog uniforms every scene shader shares (see ShaderSources.h).

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"

namespace eng::desktop {

inline void SetFogUniforms(const GlProgram& program, const FogSettings& fog) {
  const int mode = !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : fog.mode == FogMode::Exponential ? 2 : 3;
  program.Set("uFogMode", mode);
  program.Set("uFogParams", Vec3(fog.start, fog.end, fog.density));
  program.Set("uFogColor", fog.color);
}

}  // namespace eng::desktop
