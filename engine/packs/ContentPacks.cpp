#include "engine/packs/ContentPacks.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/net/HttpDownloads.h"
#include "engine/packs/ContentPackCache.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

// Looks up the current world on each call instead of keeping a pointer to the system, and gives an
// empty list when there is none.
nlohmann::ordered_json LoadedPacksState() {
  nlohmann::ordered_json state = nlohmann::ordered_json::array();
  World* world = World::Current();
  const ContentPacks* packs = world ? world->findSystem<ContentPacks>() : nullptr;
  if (!packs) return state;
  for (const auto& pack : packs->loaded()) state.push_back({{"name", pack->name}, {"files", pack->files.size()}});
  return state;
}

// "scheme://" in front of a location that is not a local path.
bool HasScheme(const std::string& location) {
  const size_t colon = location.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  return std::all_of(location.begin(), location.begin() + static_cast<long>(colon),
                     [](unsigned char c) { return std::isalpha(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace

ContentPacks::ContentPacks(World& world) : world_(world) { StateReport::Add("contentPacks", LoadedPacksState); }

HttpLimits ContentPacks::DownloadLimits() {
  HttpLimits limits;
  limits.timeoutMs = 60000;
  // Follows the default limit that ReadContentPack applies to the pack size.
  limits.maxBytes = ContentPackLimits{}.maxPackBytes;
  return limits;
}

std::shared_ptr<const ContentPackLoad> ContentPacks::LoadFromCacheOrDownload(const std::string& location,
                                                                             uint32_t version) {
  auto load = std::make_shared<ContentPackLoad>();
  load->location_ = location;
  load->version_ = version;
  // 1. A sound cached copy of this location and version.
  if (const std::optional<std::string> cached = ContentPackCache::Read(location, version)) {
    // Checked here before Accept, because Accept would fail the whole load on a damaged copy,
    // while this way it is dropped and the source is tried.
    const ContentPackReadResult check = ReadContentPack(*cached);
    if (check.pack) {
      Accept(*load, *cached, true);
      return load;
    }
    Log::Error("The cached content pack of " + location + " is damaged (" + check.error + "); it is dropped");
    ContentPackCache::Drop(location, version);
  }
  // 2. The source itself.
  StartFromSource(*load);
  if (!load->done_) pending_.push_back(load);
  return load;
}

void ContentPacks::StartFromSource(ContentPackLoad& load) {
  // Must come before the HasScheme test, which is true for http URLs as well and would refuse
  // them.
  if (HttpDownloads::IsHttpUrl(load.location_)) {
    load.http_ = world_.system<HttpDownloads>().Get(load.location_, DownloadLimits());
    return;
  }
  if (HasScheme(load.location_)) {
    Fail(load, "content pack location \"" + load.location_ + "\" refused: only local paths and http(s) URLs are loaded");
    return;
  }
  const std::optional<std::string> bytes = files::ReadAll(load.location_);
  if (!bytes) {
    Fail(load, "no content pack at \"" + load.location_ + "\"");
    return;
  }
  Accept(load, *bytes, false);
}

void ContentPacks::BeginFrame(World&) {
  for (const auto& load : pending_) {
    if (!load->http_ || !load->http_->isDone()) continue;
    // Clearing the load's handle marks the download as handled, and the local one keeps the
    // request alive while its body or error is used.
    const HttpRequestHandle http = std::exchange(load->http_, nullptr);
    if (!http->succeeded()) Fail(*load, "content pack " + load->location_ + " could not be downloaded: " + http->error());
    else Accept(*load, http->body(), false);
  }
  // Only this list lets go of the finished loads; a caller still holding one can read its result.
  std::erase_if(pending_, [](const auto& load) { return load->done_; });
}

void ContentPacks::Accept(ContentPackLoad& load, const std::string& bytes, bool fromCache) {
  ContentPackReadResult result = ReadContentPack(bytes);
  if (!result.pack) {
    Fail(load, "content pack " + load.location_ + " refused: " + result.error);
    return;
  }
  // The bytes are stored only after they passed the checks, and not again when they came from the
  // cache. The result of Store is ignored, so a pack that cannot be cached still loads.
  if (!fromCache) ContentPackCache::Store(load.location_, load.version_, bytes);
  auto pack = std::make_shared<const ContentPack>(std::move(*result.pack));
  // A pack with the same name leaves the list and the new one goes to the end: loading A again
  // after A and B gives B, A. Code that holds the old pack keeps it alive.
  std::erase_if(loaded_, [&](const auto& old) { return old->name == pack->name; });
  loaded_.push_back(pack);
  load.pack_ = pack;
  load.fromCache_ = fromCache;
  load.done_ = true;
  Log::Info("Content pack \"" + pack->name + "\" loaded from " + (fromCache ? "the cache" : load.location_));
  // Called last, so a listener already finds the pack in loaded(). For a cached or local pack this
  // happens before the caller has its load object.
  for (const Listener& listener : listeners_) listener(*pack);
}

// Leaves pack_ null and the loaded list unchanged, and calls no listener. Nothing is logged, so
// the caller has to look at error().
void ContentPacks::Fail(ContentPackLoad& load, std::string error) {
  load.error_ = std::move(error);
  load.done_ = true;
}

}  // namespace eng
