#pragma once
// A world with the whole of the game's content registered, a private data directory (which also
// holds the settings file) and a fresh session, for tests that open the real scenes.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/channel/ActivityBridge.h"
#include "engine/core/World.h"
#include "engine/services/ConfigDirectory.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"

namespace content::test {

class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    eng::DataDirectory::SetOverride(data_.path());
    eng::ConfigDirectory().SetOverride(data_.path());
    RegisterContent(world_);
  }
  ~ContentFixture() override {
    eng::DataDirectory::ClearOverride();
    eng::ConfigDirectory().ClearOverride();
  }
  // Builds the scene now and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(world_.LoadSceneImmediately(world_.sceneRegistry().IndexOf(scene))) << scene;
    world_.Step(1.0 / 60.0);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world_.Step(1.0 / 60.0);
  }

  eng::test::TempDirectory data_;
  eng::LogCapture log_;
  eng::World world_;
};

}  // namespace content::test
