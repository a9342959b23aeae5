// The font atlas holds the game's Chinese texts and stays small.

#include "engine/desktop/ImGuiLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "VirtualDisplay.h"
#include "engine/desktop/GlWindow.h"

namespace eng::desktop {
namespace {

// Opens a real 64 by 64 window, starts the ImGui layer on it and looks one Chinese glyph up twice:
// it is absent after a frame that never asked for it, and present at three sizes once its text has
// been required. Without the CJK font the test is skipped, since the glyph could not be found at
// all.
TEST(ImGuiLayerTest, TextsAddedBetweenFramesGetTheirGlyphsAndTheAtlasStaysSmall) {
  REQUIRE_VIRTUAL_DISPLAY();
  DesktopOptions options;
  options.width = 64;
  options.height = 64;
  std::string error;
  const std::unique_ptr<GlWindow> window = GlWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  ImGuiLayer layer;
  ASSERT_TRUE(layer.Init(window->handle(), window->context(), error)) << error;
  if (!layer.hasCjkFont()) GTEST_SKIP() << "fonts-wqy-microhei is not installed (run scripts/setup)";

  RenderStats stats;
  layer.BeginFrame();
  layer.EndFrame(stats);
  EXPECT_EQ(layer.FontFor(28)->FindGlyphNoFallback(U'关'), nullptr);  // not asked for yet

  // Asked for between EndFrame and the next BeginFrame; the glyphs are looked up only after that
  // BeginFrame.
  layer.RequireText("关卡选择 第1关 开始游戏 得分");
  layer.BeginFrame();
  for (float size : {14.0f, 28.0f, 60.0f}) {
    ImFont* font = layer.FontFor(size);
    ASSERT_NE(font->FindGlyphNoFallback(U'关'), nullptr) << size;
    EXPECT_GT(font->FindGlyphNoFallback(U'关')->AdvanceX, size * 0.4f) << size;  // a real glyph, not a box
  }
  layer.EndFrame(stats);
  EXPECT_LE(layer.atlasWidth() * layer.atlasHeight(), 1024 * 1024);
}

}  // namespace
}  // namespace eng::desktop
