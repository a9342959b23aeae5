#pragma once
// The content-pack loader: asks the SDK for the list of pack locations, loads each pack through
// the download cache (cache version 1) while a bar shows how far it got, then opens the scene
// named in `sceneName` (a scene a pack may have brought). An empty list leaves the scene as it is;
// a pack that fails ends the loading with its error, and no scene is opened.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class LoadFromFileExample : public eng::Component {
 public:
  std::vector<std::string> PathArr;   // pack locations (local paths or http/https URLs)
  std::string sceneName;              // opened when every pack has loaded
  eng::Ref<eng::Image> LodingImage;   // a Filled image: the progress bar

  static constexpr uint32_t kCacheVersion = 1;
  static constexpr float kProgressStep = 0.05f;       // fill added per tick
  static constexpr float kProgressTickSeconds = 0.01f;

  // Prints "加载AB包" and requests the path list.
  void Start() override;

 private:
  void OnPaths(const std::vector<std::string>& paths);
  eng::Routine LoadPacks();
  eng::Routine Progress(int k, int n);
  void StartProgress(int k, int n);
  void Completed();

  eng::RoutineId progress_ = 0;
};

}  // namespace game
