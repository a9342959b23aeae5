#pragma once
// What every game test starts from: a temporary data directory, a log capture and a new world,
// whose run state is fresh (no session or progress record yet, an empty reply queue) and whose
// channel bridge is a recorder the test can read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/core/World.h"
#include "engine/services/ConfigDirectory.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"
#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"

namespace game::test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    auto bridge = std::make_unique<eng::RecordingBridge>();
    bridge_ = bridge.get();
    eng::ActivityBridge::Install(std::move(bridge));
  }

  // The game's run-wide state lives in world_: a derived fixture with a world of its own would
  // run on another session, progress record and bridge than the ones this fixture sets up.
  void SetUp() override {
    ASSERT_EQ(eng::World::Current(), &world_) << "a fixture made its own eng::World: use GameFixture's world_";
  }

  std::string SaveFile() const { return Nimbo_SaveLoad::GetSavePath(); }
  std::string SaveText() const { return eng::files::ReadAll(SaveFile()).value_or(""); }

  // "method argument" for each call the game sent, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& call : bridge_->calls()) out.push_back(call.method + " " + call.argument);
    return out;
  }

  // The data directory (and the settings' configuration directory) points into data_ until the
  // world (declared after it) is gone.
  struct DataDirectoryOverride {
    explicit DataDirectoryOverride(const std::filesystem::path& path) {
      eng::DataDirectory::SetOverride(path);
      eng::ConfigDirectory().SetOverride(path);
    }
    ~DataDirectoryOverride() {
      eng::DataDirectory::ClearOverride();
      eng::ConfigDirectory().ClearOverride();
    }
  };

  eng::test::TempDirectory data_;
  DataDirectoryOverride dataOverride_{data_.path()};
  eng::LogCapture log_;
  eng::World world_;
  eng::RecordingBridge* bridge_ = nullptr;
};

inline void StepSeconds(eng::World& world, double seconds, double dt = 1.0 / 60.0) {
  const int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

}  // namespace game::test
