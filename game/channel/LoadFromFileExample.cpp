#include "game/channel/LoadFromFileExample.h"

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/packs/ContentPackCache.h"
#include "engine/packs/ContentPacks.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {

void LoadFromFileExample::Start() {
  const eng::Ref<LoadFromFileExample> self(*this);
  eng::StateReport::Add("packLoader", [self] {
    eng::OrderedJson out = eng::OrderedJson::object();
    const LoadFromFileExample* loader = self.get();
    if (!loader) return out;
    out["paths"] = loader->PathArr;
    out["sceneName"] = loader->sceneName;
    out["fill"] = loader->LodingImage ? loader->LodingImage->fillAmount() : 0.0f;
    return out;
  });
  // 1. Ask for the locations; the reply may come after this scene is gone.
  eng::Log::Info("加载AB包");
  ClientIdeSystem::Control(ClientIde::ABPath, PathListCallback([self](const std::vector<std::string>& paths) {
                             if (LoadFromFileExample* loader = self.get()) loader->OnPaths(paths);
                           }));
}

void LoadFromFileExample::OnPaths(const std::vector<std::string>& paths) {
  // 2. Nothing to load: the scene stays.
  if (paths.empty()) return;
  PathArr = paths;
  StartCoroutine(LoadPacks());
}

eng::Routine LoadFromFileExample::LoadPacks() {
  // 3. Each entry in order; the first failure ends the sequence without opening the scene.
  const int n = static_cast<int>(PathArr.size());
  const std::vector<std::string> paths = PathArr;
  for (int k = 1; k <= n; ++k) {
    StartProgress(k, n);
    const std::string& location = paths[static_cast<size_t>(k - 1)];
    if (location.empty()) continue;
    while (!eng::ContentPackCache::ready()) {
      eng::Log::Info("加载失败");
      co_await eng::NextFrame();
    }
    std::shared_ptr<const eng::ContentPackLoad> load =
        world().system<eng::ContentPacks>().LoadFromCacheOrDownload(location, kCacheVersion);
    auto done = [load] { return load->isDone(); };
    co_await eng::WaitUntil(done);
    if (!load->error().empty()) {
      eng::Log::Error(load->error());
      co_return;
    }
  }
  Completed();
}

void LoadFromFileExample::Completed() {
  eng::Log::Info("AB包加载完成");
  world().LoadScene(sceneName);
}

void LoadFromFileExample::StartProgress(int k, int n) {
  // One bar: the animation for the next pack takes over from the last one.
  if (progress_ != 0) StopCoroutine(progress_);
  progress_ = StartCoroutine(Progress(k, n));
}

eng::Routine LoadFromFileExample::Progress(int k, int n) {
  // 4. From 0 in steps of 0.05 every 0.01 s while the fill has not passed k / n. A full bar (the
  // last pack) cannot pass 1, so the steps also stop once it is full.
  eng::Image* bar = LodingImage.get();
  if (!bar) co_return;
  const float target = static_cast<float>(k) / static_cast<float>(n);
  bar->SetFillAmount(0);
  while (bar->fillAmount() <= target && bar->fillAmount() < 1) {
    bar->SetFillAmount(bar->fillAmount() + kProgressStep);
    co_await eng::WaitForSeconds(kProgressTickSeconds);
    bar = LodingImage.get();
    if (!bar) co_return;
  }
}

}  // namespace game
