/*
 * Runs Dear ImGui over SDL and OpenGL and keeps a font atlas holding the characters requested so
 * far. Texts requested between frames mark the atlas dirty, and BeginFrame rebuilds it before
 * ImGui starts the frame. Callers then fill draw lists, and EndFrame counts and renders them. Init
 * has to succeed before any frame.
 */
#include "engine/desktop/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>

#include "engine/services/Log.h"

namespace eng::desktop {
namespace {

// WenQuanYi Micro Hei (Debian's fonts-wqy-microhei): Latin and Chinese in one 5 MiB face.
constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Sizes baked into the atlas; a text is drawn from the nearest one at or above its size.
constexpr float kBakedSizes[] = {18.0f, 36.0f, 72.0f};

}  // namespace

// The back ends keep their data in the ImGui context, so they shut down before it is destroyed.
// The flags cover an Init that failed with only one of them running.
ImGuiLayer::~ImGuiLayer() {
  if (!context_) return;
  if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context, std::string& error) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the player's working directory
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();
  sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
  glBackend_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!sdlBackend_ || !glBackend_) {
    error = "The UI layer could not start on this OpenGL driver.";
    return false;
  }
  hasCjkFont_ = std::filesystem::exists(kCjkFontPath);
  if (!hasCjkFont_) {
    Log::Warning(std::string("Chinese font missing (") + kCjkFontPath +
                 "): Chinese texts show as boxes. Install it with scripts/setup.");
  }
  BuildAtlas();
  return true;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

// Rebuilds everything from scratch, since Clear drops the fonts along with their glyphs. Pointers
// handed out by FontFor die here, so they have to be fetched again after a rebuild and not kept
// across frames.
void ImGuiLayer::BuildAtlas() {
  ImGuiIO& io = ImGui::GetIO();
  if (glBackend_) ImGui_ImplOpenGL3_DestroyFontsTexture();
  io.Fonts->Clear();
  io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  ranges_ = glyphs_.Ranges();
  fonts_.clear();
  for (float size : kBakedSizes) {
    ImFontConfig config;
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFont* font = nullptr;
    if (hasCjkFont_) {
      font = io.Fonts->AddFontFromFileTTF(kCjkFontPath, size, &config, reinterpret_cast<const ImWchar*>(ranges_.data()));
    }
    // Also reached when the file exists but could not be loaded. ImGui's built-in font takes the
    // slot at the same size, so `fonts_` stays in step with kBakedSizes, which FontFor indexes
    // together.
    if (!font) {
      config.SizePixels = size;
      font = io.Fonts->AddFontDefault(&config);
    }
    fonts_.push_back(font);
  }
  io.FontDefault = fonts_.front();
  io.Fonts->Build();
  if (glBackend_) ImGui_ImplOpenGL3_CreateFontsTexture();
  atlasDirty_ = false;
}

ImFont* ImGuiLayer::FontFor(float pixelSize) const {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    // The 5% allowance prefers slight enlargement to a big reduction: 18.9 needs 17.96 and still
    // gets the 18 face, while 19 needs 18.05 and gets 36. Sizes beyond the last face are scaled up
    // from it.
    if (kBakedSizes[i] >= pixelSize * 0.95f) return fonts_[i];
  }
  return fonts_.back();
}

void ImGuiLayer::BeginFrame() {
  // Has to come before NewFrame, because ImGui locks the atlas while a frame is open.
  if (atlasDirty_) BuildAtlas();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame(RenderStats& stats) {
  // Render closes the draw lists; only then is the draw data valid to count and submit.
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    // Commands without indices draw nothing and are not counted.
    for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) stats.drawCalls += cmd.ElemCount > 0 ? 1 : 0;
    stats.triangles += data->CmdLists[i]->IdxBuffer.Size / 3;
  }
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

int ImGuiLayer::atlasWidth() const { return ImGui::GetIO().Fonts->TexWidth; }
int ImGuiLayer::atlasHeight() const { return ImGui::GetIO().Fonts->TexHeight; }

}  // namespace eng::desktop
