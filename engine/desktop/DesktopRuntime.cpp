#include "engine/desktop/DesktopRuntime.h"

namespace eng {

// Placeholder until the windowed backends exist.
std::unique_ptr<DesktopRuntime> DesktopRuntime::Create(World&, const DesktopOptions&, std::string& error) {
  error = "This build has no window support yet; run with --headless.";
  return nullptr;
}

}  // namespace eng
