// The UI's GL copies of run-time pictures follow the pictures: re-uploaded when they change and
// released when they go or stop being drawable, so that a long session does not pile up textures.

#include "engine/desktop/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

#include "VirtualDisplay.h"
#include "engine/desktop/GlWindow.h"

namespace eng::desktop {
namespace {

std::shared_ptr<Texture> Picture(int width, int height) {
  auto picture = std::make_shared<Texture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(static_cast<size_t>(width) * height * 4, 200);
  return picture;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_VIRTUAL_DISPLAY();
    DesktopOptions options;
    options.width = 64;
    options.height = 64;
    options.title = "texture cache test";
    std::string error;
    window_ = GlWindow::Open(options, error);
    ASSERT_TRUE(window_) << error;
    cache_ = std::make_unique<TextureCache>();
  }
  void TearDown() override { cache_.reset(); }  // while the context still exists

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, APictureThatChangesOrGoesLeavesNoTextureBehind) {
  std::shared_ptr<Texture> picture = Picture(4, 2);
  const GpuTexture first = cache_->Get(picture);
  ASSERT_NE(first.id, 0u);
  EXPECT_EQ(first.width, 4);

  // Changed pixels: the same GL texture, filled again.
  *picture = *Picture(8, 8);
  picture->version = 1;
  const GpuTexture resized = cache_->Get(picture);
  EXPECT_EQ(resized.id, first.id);
  EXPECT_EQ(resized.width, 8);

  // Changed into nothing drawable (fewer pixels than its size says): drawn as a plain
  // rectangle, its texture released.
  picture->rgba.resize(10);
  picture->version = 2;
  EXPECT_EQ(cache_->Get(picture).id, 0u);
  EXPECT_FALSE(glIsTexture(first.id));

  // A picture nobody holds any more goes at the next sweep.
  std::shared_ptr<Texture> other = Picture(2, 2);
  const GLuint otherId = cache_->Get(other).id;
  ASSERT_NE(otherId, 0u);
  other.reset();
  cache_->Sweep();
  EXPECT_FALSE(glIsTexture(otherId));
}

}  // namespace
}  // namespace eng::desktop
