/*
 * Pairs the emblem's RGBA pixels with the size they are drawn at.
 */
#include "app/WindowIcon.h"

#include "emblem/Emblem.h"

namespace app {

eng::WindowIcon DrawWindowIcon() {
  return eng::WindowIcon{kWindowIconSize, icon::DrawEmblem(kWindowIconSize).Rgba8()};
}

}  // namespace app
