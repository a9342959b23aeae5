/*
 * Follows content packs from a local path or an HTTP address through loading, the on-disk cache
 * and the list of loaded packs. Each test has its own temporary data directory, so it can count
 * cache entries from zero and damage them at will. Loads are started through the world's
 * ContentPacks and progress while the world is stepped. The outcome is read from the load object:
 * its pack, its error and whether it came from the cache.
 */
#include "engine/packs/ContentPacks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/LoopbackServer.h"
#include "engine/packs/ContentPackCache.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"

namespace eng {
namespace {

class ContentPacksTest : public ::testing::Test {
 protected:
  // The members already exist when this body runs, so data_ and good_ can be used. The override
  // has to be set before the first load, or the cache would not be the test's own.
  ContentPacksTest() {
    DataDirectory::SetOverride(data_ / "data");
    files::WriteAtomic(data_ / "good.pack", good_);
  }
  // The world goes first, while the server and the overridden directory still exist; only then is
  // the override removed.
  ~ContentPacksTest() override {
    world_.reset();
    server_.Stop();
    DataDirectory::ClearOverride();
  }

  ContentPacks& packs() { return world_->system<ContentPacks>(); }
  // Requests version 1 and steps until the load is done. After 30 s it returns the load
  // unfinished, so callers must check the result themselves.
  std::shared_ptr<const ContentPackLoad> Load(const std::string& location) {
    auto load = packs().LoadFromCacheOrDownload(location, 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!load->isDone() && std::chrono::steady_clock::now() < deadline) {
      world_->Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return load;
  }
  std::vector<std::string> CacheEntries() const {
    std::vector<std::string> names;
    // This iterator throws if the directory does not exist, so a test that expects no entries
    // relies on the cache directory being there all the same.
    for (const auto& entry : std::filesystem::directory_iterator(ContentPackCache::Directory())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  test::TempDirectory data_;
  const std::string good_ = WriteContentPack("good", {{"scenes/A.json", "{}"}});
  test::LoopbackServer server_;
  std::unique_ptr<World> world_ = std::make_unique<World>();
  LogCapture log_;
};

TEST_F(ContentPacksTest, ALocalPackLoadsIsCachedAndTellsTheListeners) {
  std::vector<std::string> heard;
  // The listener captures heard by reference, so heard must outlive every load made in this test.
  packs().AddListener([&](const ContentPack& pack) { heard.push_back(pack.name); });
  auto load = Load((data_ / "good.pack").string());
  ASSERT_TRUE(load->error().empty()) << load->error();
  EXPECT_EQ(load->pack()->name, "good");
  EXPECT_FALSE(load->fromCache());
  EXPECT_EQ(heard, std::vector<std::string>{"good"});
  EXPECT_EQ(CacheEntries().size(), 1u);
  // With the source gone, the second load can succeed only from the cache.
  files::Delete(data_ / "good.pack");
  auto again = Load((data_ / "good.pack").string());
  EXPECT_TRUE(again->fromCache()) << "same location and version: the cached copy";
  EXPECT_EQ(packs().loaded().size(), 1u) << "a pack loaded again replaces itself";
}

TEST_F(ContentPacksTest, ADamagedCacheEntryIsDroppedAndTheSourceFetchedAgain) {
  const std::string location = (data_ / "good.pack").string();
  Load(location);
  // Cuts one byte off the cached copy and leaves the source whole. The next load must log the
  // damage, still succeed from the source, and put the full bytes back in the cache.
  files::WriteAtomic(ContentPackCache::EntryPath(location, 1), good_.substr(0, good_.size() - 1));
  auto load = Load(location);
  EXPECT_TRUE(load->error().empty()) << load->error();
  EXPECT_FALSE(load->fromCache());
  EXPECT_EQ(log_.count(LogLevel::Error, "is damaged"), 1);
  EXPECT_EQ(files::ReadAll(ContentPackCache::EntryPath(location, 1)), good_);
}

TEST_F(ContentPacksTest, PacksComeOverHttpAndBadOnesLeaveNothingBehind) {
  std::string tampered = good_;
  // Replaces the last byte of the file data and keeps the length, so the pack is well formed and
  // only its digest gives it away.
  tampered.back() = 'x';
  server_.Serve("/good.pack", good_);
  server_.Serve("/tampered.pack", tampered);
  ASSERT_TRUE(server_.Start());
  auto good = Load(server_.Url("/good.pack"));
  EXPECT_TRUE(good->error().empty()) << good->error();
  auto bad = Load(server_.Url("/tampered.pack"));
  EXPECT_NE(bad->error().find("SHA-256"), std::string::npos) << bad->error();
  auto missing = Load(server_.Url("/missing.pack"));
  EXPECT_NE(missing->error().find("HTTP 404"), std::string::npos) << missing->error();
  // Three loads, one entry: neither the pack with the wrong digest nor the 404 may reach the cache
  // or the loaded list.
  EXPECT_EQ(CacheEntries().size(), 1u) << "only the sound pack is cached";
  EXPECT_EQ(packs().loaded().size(), 1u);
}

TEST_F(ContentPacksTest, LocationsThatAreNeitherPathsNorHttpAreRefused) {
  // The third location is an ordinary path with no file behind it. It must end in an error just
  // like the unsupported schemes, with no pack and no cache entry.
  for (const std::string& location : std::vector<std::string>{"file:///etc/passwd", "ftp://host/p.pack", (data_ / "nothing.pack").string()}) {
    auto load = Load(location);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->error().empty()) << location;
    EXPECT_FALSE(load->pack());
  }
  EXPECT_TRUE(CacheEntries().empty());
}

// A location full of parent segments still maps to an entry directly inside the cache directory,
// so its text does not act as a path. Location and version both belong to the key: changing either
// one gives another entry.
TEST_F(ContentPacksTest, CacheEntriesAreNamedByDigestAndVersion) {
  const auto entry = ContentPackCache::EntryPath("../../outside", 1);
  EXPECT_EQ(entry.parent_path(), ContentPackCache::Directory());
  EXPECT_NE(ContentPackCache::EntryPath("a", 1), ContentPackCache::EntryPath("a", 2));
  EXPECT_NE(ContentPackCache::EntryPath("a", 1), ContentPackCache::EntryPath("b", 1));
  EXPECT_TRUE(ContentPackCache::ready());
}

}  // namespace
}  // namespace eng
