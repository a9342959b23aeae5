/*
 * Forwards creation to the SDL runtime, so callers need only the abstract interface.
 */
#include "engine/desktop/DesktopRuntime.h"

#include "engine/desktop/SdlDesktopRuntime.h"

namespace eng {

std::unique_ptr<DesktopRuntime> DesktopRuntime::Create(World& world, const DesktopOptions& options, std::string& error) {
  return desktop::SdlDesktopRuntime::Create(world, options, error);
}

}  // namespace eng
