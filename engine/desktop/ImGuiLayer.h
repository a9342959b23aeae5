#pragma once
// Dear ImGui on the window: context, SDL and OpenGL3 back ends, and the CJK font built with
// FreeType from the glyphs the game actually shows (GlyphSet). Texts are drawn by the callers
// into ImGui draw lists between BeginFrame and EndFrame.

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/desktop/GlyphSet.h"
#include "engine/desktop/RenderList.h"

struct ImFont;
struct ImGuiContext;

namespace eng::desktop {

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;
  ~ImGuiLayer();

  bool Init(SDL_Window* window, SDL_GLContext context, std::string& error);
  void ProcessEvent(const SDL_Event& event);

  // Makes sure the characters of `utf8` can be drawn; new ones rebuild the atlas before the next
  // frame (call before BeginFrame for them to show in this one).
  void RequireText(std::string_view utf8) { atlasDirty_ |= glyphs_.Add(utf8); }
  // The baked font that draws `pixelSize` best (text may be scaled from it).
  ImFont* FontFor(float pixelSize) const;

  void BeginFrame();
  // Renders the frame's draw lists into the bound framebuffer; counts their draw commands.
  void EndFrame(RenderStats& stats);

  const GlyphSet& glyphs() const { return glyphs_; }
  bool hasCjkFont() const { return hasCjkFont_; }
  // The atlas texture size, for the overlay (width x height in pixels).
  int atlasWidth() const;
  int atlasHeight() const;

 private:
  void BuildAtlas();

  ImGuiContext* context_ = nullptr;
  bool sdlBackend_ = false;
  bool glBackend_ = false;
  GlyphSet glyphs_;
  std::vector<uint16_t> ranges_;  // must outlive the atlas build
  std::vector<ImFont*> fonts_;    // one per kBakedSizes entry
  bool atlasDirty_ = true;
  bool hasCjkFont_ = false;
};

}  // namespace eng::desktop
