#pragma once
// Loads content packs from a local path or an http/https URL through the download cache, and
// keeps the packs loaded in this run. Listeners (the content, which turns a pack's scene files
// into scenes) hear of every pack that loads.
//
//   auto load = world.system<ContentPacks>().LoadFromCacheOrDownload(location, 1);
//   auto done = [load] { return load->isDone(); };
//   co_await WaitUntil(done);
//   if (!load->error().empty()) ...
//
// A cached copy is used when there is one for the location and version and it is still sound
// (a damaged one is dropped with an error line and fetched again). A fetched pack is checked
// (ContentPack.h) before it is cached or used; a refused pack leaves nothing behind.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/net/HttpLimits.h"
#include "engine/net/HttpRequest.h"
#include "engine/packs/ContentPack.h"

namespace eng {

class ContentPackLoad {
 public:
  const std::string& location() const { return location_; }
  bool isDone() const { return done_; }
  // Empty on success; why the pack was refused or could not be had otherwise.
  const std::string& error() const { return error_; }
  // The loaded pack (null until done, and after a failure).
  std::shared_ptr<const ContentPack> pack() const { return pack_; }
  bool fromCache() const { return fromCache_; }

 private:
  friend class ContentPacks;
  std::string location_;
  uint32_t version_ = 0;
  HttpRequestHandle http_;
  bool done_ = false;
  bool fromCache_ = false;
  std::string error_;
  std::shared_ptr<const ContentPack> pack_;
};

class ContentPacks : public WorldSystem {
 public:
  using Listener = std::function<void(const ContentPack&)>;

  explicit ContentPacks(World& world);
  int order() const override { return system_order::kContentPacks; }
  void BeginFrame(World&) override;

  std::shared_ptr<const ContentPackLoad> LoadFromCacheOrDownload(const std::string& location, uint32_t version);

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Loaded packs, in load order (a pack loaded again under the same name replaces the old one).
  const std::vector<std::shared_ptr<const ContentPack>>& loaded() const { return loaded_; }

  // Limits of a pack download.
  static HttpLimits DownloadLimits();

 private:
  void Accept(ContentPackLoad& load, const std::string& bytes, bool fromCache);
  void Fail(ContentPackLoad& load, std::string error);
  void StartFromSource(ContentPackLoad& load);

  World& world_;
  std::vector<std::shared_ptr<ContentPackLoad>> pending_;
  std::vector<std::shared_ptr<const ContentPack>> loaded_;
  std::vector<Listener> listeners_;
};

}  // namespace eng
