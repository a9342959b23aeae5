#pragma once
// A clean process state for game tests: a temporary data directory, a fresh session and progress
// record, a recording channel bridge and a log capture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/core/World.h"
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
    eng::DataDirectory::SetOverride(data_.path());
    GameManager::ResetInstance();
    SaveData::Instance.reset();
    auto bridge = std::make_unique<eng::RecordingBridge>();
    bridge_ = bridge.get();
    eng::ActivityBridge::Install(std::move(bridge));
    eng::ActivityReplies::Clear();
  }
  ~GameFixture() override {
    eng::ActivityBridge::Install(nullptr);
    eng::ActivityReplies::Clear();
    GameManager::ResetInstance();
    SaveData::Instance.reset();
    eng::DataDirectory::ClearOverride();
  }

  std::string SaveFile() const { return Nimbo_SaveLoad::GetSavePath(); }
  std::string SaveText() const { return eng::files::ReadAll(SaveFile()).value_or(""); }

  // "method argument" for each call the game sent, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& call : bridge_->calls()) out.push_back(call.method + " " + call.argument);
    return out;
  }

  eng::test::TempDirectory data_;
  eng::RecordingBridge* bridge_ = nullptr;
  eng::LogCapture log_;
};

inline void StepSeconds(eng::World& world, double seconds, double dt = 1.0 / 60.0) {
  const int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

}  // namespace game::test
