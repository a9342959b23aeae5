// Sound reaches an SDL device: SDL's disk driver stands in for a sound card and keeps the samples.
// Without any device the backend reports why instead of failing the game.

#include "engine/desktop/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace eng::desktop {
namespace {

TEST(SdlAudioBackendTest, VoicesAreMixedIntoTheDevice) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "sdl_audio_backend_test.raw";
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::string why;
  auto backend = SdlAudioBackend::Open(why);
  ASSERT_TRUE(backend) << why;

  Voice explosion;
  explosion.id = 1;
  explosion.clip = std::make_shared<AudioClip>(AudioClip{"boom", 0.5f, "explosion", {}, 44100});
  backend->Sync({explosion}, Vec3(0));
  // The device thread writes in real time: wait a quarter of a second, then on a loaded machine
  // as long as it takes the file to grow past the samples looked for (a deadline only for a
  // device that never writes).
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::error_code error;
  while (std::filesystem::file_size(file, error) < 2001 * sizeof(float) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  backend.reset();
  unsetenv("SDL_AUDIODRIVER");

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  ASSERT_GT(samples.size(), 2000u);
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.05f);
}

TEST(SdlAudioBackendTest, SamplesOfClipsThatAreGoneAreLetGo) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto backend = SdlAudioBackend::Open(why);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(backend) << why;
  Voice hum;
  hum.id = 1;
  hum.clip = std::make_shared<AudioClip>(AudioClip{"hum", 2.0f, "engine", {}, 44100});
  backend->Sync({hum}, Vec3(0));
  EXPECT_EQ(backend->cachedClipCount(), 1u);
  hum.clip.reset();  // the scene that owned the clip has gone
  backend->Sync({}, Vec3(0));
  EXPECT_EQ(backend->cachedClipCount(), 0u);
}

TEST(SdlAudioBackendTest, NoDeviceIsReportedNotFatal) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string why;
  EXPECT_EQ(SdlAudioBackend::Open(why), nullptr);
  EXPECT_FALSE(why.empty());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace eng::desktop
