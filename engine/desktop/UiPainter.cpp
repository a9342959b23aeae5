/*
 * Walks the canvases of a World and turns their graphics into ImGui vertices. Draw first stores
 * the screen height and scale that ToDisplay depends on and works out the tints that ColorOf looks
 * up, then paints the world canvases and after them the overlay ones. DrawTree carries a
 * ScreenFrame in pixels down the hierarchy, draws an object's graphics, then its children, and
 * finally turns the vertices of both. The scratch lists are members shared between these steps, so
 * a step must be done with a list before another refills it.
 */
#include "engine/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/StableSortInPlace.h"
#include "engine/core/World.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/desktop/ImageFill.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng::desktop {
namespace {

// How much a control under the pointer darkens: slightly when hovered, more while pressed.
const Color kHighlighted{0.96f, 0.96f, 0.96f, 1};
const Color kPressed{0.78f, 0.78f, 0.78f, 1};

// Every T on the loaded scenes' active objects into `out` (cleared first), as
// World::FindObjectsOfType finds them, through lists the caller keeps.
template <class T>
void FindActive(const World& world, std::vector<T*>& out, std::vector<T*>& own) {
  out.clear();
  for (const Scene* scene : world.loadedScenes()) {
    if (!scene) continue;
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy()) continue;
      // The whole of own is appended for each object, so this relies on GetComponents replacing
      // its contents rather than adding to them.
      object->GetComponents<T>(own);
      out.insert(out.end(), own.begin(), own.end());
    }
  }
}

// A texture reference wins over a name; with neither, the empty texture leads to a plain filled
// shape.
GpuTexture SpriteTexture(const Sprite& sprite, TextureCache& textures) {
  if (sprite.texture) return textures.Get(sprite.texture);
  if (!sprite.textureName.empty()) return textures.Get(sprite.textureName);
  return {};
}

}  // namespace

// Root canvases of one render mode, in drawing order.
void UiPainter::PickCanvases(World& world, int renderMode) {
  FindActive(world, allCanvases_, ownCanvases_);
  canvases_.clear();
  for (const Canvas* c : allCanvases_) {
    if (c->isActiveAndEnabled() && c->isRootCanvas() && static_cast<int>(c->renderMode) == renderMode) canvases_.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep the order in which the scenes list them.
  StableSortInPlace(canvases_.begin(), canvases_.end(),
                    [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UiPainter::CollectTexts(World& world) const {
  FindActive(world, texts_, ownTexts_);
  for (const Text* text : texts_) {
    if (text->isActiveAndEnabled()) imgui_.RequireText(text->text);
  }
}

// The flip swaps the edges: the rectangle's top, y + height, becomes min.y. On a screen 1080
// pixels high at 0.5 points per pixel, y = 100 and height = 50 give min.y = 465 and max.y = 490.
void UiPainter::ToDisplay(const Rect& r, ImVec2& min, ImVec2& max) const {
  min = ImVec2(r.x * pointsPerPixel_, (screenHeight_ - r.y - r.height) * pointsPerPixel_);
  max = ImVec2((r.x + r.width) * pointsPerPixel_, (screenHeight_ - r.y) * pointsPerPixel_);
}

void UiPainter::Draw(World& world, ImDrawList& draw, float pointsPerPixel) {
  screenHeight_ = static_cast<float>(world.app().screenHeight);
  pointsPerPixel_ = pointsPerPixel;
  ComputeControlTints(world);
  DrawWorldCanvases(world, draw);
  // Refills canvases_, so it has to wait until DrawWorldCanvases has finished with that list.
  PickCanvases(world, static_cast<int>(Canvas::RenderMode::ScreenSpaceOverlay));
  for (const Canvas* canvas : canvases_) {
    DrawTree(canvas->gameObject(), RectTransform::FrameOf(canvas->gameObject()), draw, false);
  }
}

void UiPainter::DrawWorldCanvases(World& world, ImDrawList& draw) {
  const Camera* camera = Camera::main(world);
  // Without a main camera there is no view to project into, so world canvases are left out while
  // the overlay still draws.
  if (!camera) return;
  PickCanvases(world, static_cast<int>(Canvas::RenderMode::WorldSpace));
  placed_.clear();
  for (const Canvas* canvas : canvases_) {
    placed_.emplace_back(glm::distance(canvas->transform().position(), camera->transform().position()), canvas);
  }
  // Far to near, so nearer canvases cover farther ones; equal distances keep the order
  // PickCanvases gave them.
  std::stable_sort(placed_.begin(), placed_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [distance, canvas] : placed_) {
    if (const std::optional<ScreenFrame> frame = WorldCanvasFrame(*canvas, *camera)) {
      DrawTree(canvas->gameObject(), *frame, draw, false);
    }
  }
}

void UiPainter::ComputeControlTints(World& world) {
  tints_.clear();
  const Input* input = world.findSystem<Input>();
  FindActive(world, controls_, ownControls_);
  for (const Selectable* control : controls_) {
    const Graphic* target = control->targetGraphic.get();
    // A control without an explicit target tints the Graphic on its own object; with neither there
    // is nothing to tint.
    if (!target) target = control->gameObject().GetComponent<Graphic>();
    if (!target) continue;
    Color tint = control->tint();
    if (control->IsInteractable() && input && target->screenRect().Contains(input->mousePosition())) {
      tint = tint * (input->GetMouseButton(0) ? kPressed : kHighlighted);
    }
    // Multiplying by white changes nothing, so leaving it out keeps the list short for the linear
    // search in ColorOf.
    if (tint == Color::White()) continue;
    auto same = std::find_if(tints_.begin(), tints_.end(), [target](const auto& t) { return t.first == target; });
    // Controls may share a graphic; a later tint replaces the earlier one instead of multiplying
    // with it.
    if (same != tints_.end()) same->second = tint;
    else tints_.emplace_back(target, tint);
  }
}

Color UiPainter::ColorOf(const Graphic& graphic) const {
  const Color c = graphic.drawColor();
  auto it = std::find_if(tints_.begin(), tints_.end(), [&graphic](const auto& t) { return t.first == &graphic; });
  return it == tints_.end() ? c : c * it->second;
}

void UiPainter::DrawTree(const GameObject& object, const ScreenFrame& frame, ImDrawList& draw, bool turns) {
  if (!object.activeInHierarchy()) return;
  // Taken before anything is drawn, so that TurnDrawn can reach exactly what this object and its
  // children added.
  const int firstVertex = draw.VtxBuffer.Size;
  // graphics_ is free again before the children are drawn: nothing below refills it meanwhile.
  object.GetComponents<Graphic>(graphics_);
  for (const Graphic* graphic : graphics_) {
    // Hides this graphic alone; the object's children are still drawn.
    if (!graphic->isVisible()) continue;
    if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, frame, draw);
    else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) DrawRawImage(*raw, frame, draw);
    else if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, frame, draw);
  }
  for (const Transform* child : object.transform().children()) {
    DrawTree(child->gameObject(), RectTransform::FrameIn(frame, child->gameObject()), draw);
  }
  // Comes after the children so that nested rotations add up: a child has already turned about its
  // own pivot when its parent turns both. Canvas roots pass false and stay upright.
  if (turns) TurnDrawn(object, frame, draw, firstVertex);
}

void UiPainter::TurnDrawn(const GameObject& object, const ScreenFrame& frame, ImDrawList& draw, int firstVertex) const {
  const Quat& rotation = object.transform().localRotation();
  // w is the cosine of half the angle, and q and -q are the same rotation, hence fabs. The
  // threshold skips turns under about 0.16 degrees, so unrotated elements cost no pass over their
  // vertices.
  if (std::fabs(rotation.w) > 0.999999f || draw.VtxBuffer.Size == firstVertex) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f, 0.5f);
  // The pivot is found in pixels from the bottom-left and flipped only in the call below, the same
  // way ToDisplay flips rectangles.
  const Vec2 at(frame.rect.x + frame.rect.width * pivot.x, frame.rect.y + frame.rect.height * pivot.y);
  RotateVertices(draw, firstVertex, ImVec2(at.x * pointsPerPixel_, (screenHeight_ - at.y) * pointsPerPixel_), rotation);
}

void UiPainter::DrawImage(const Image& image, const ScreenFrame& frame, ImDrawList& draw) {
  ImVec2 min, max;
  ToDisplay(frame.rect, min, max);
  const ImU32 color = ToImColor(ColorOf(image));
  const GpuTexture texture = SpriteTexture(image.sprite, textures_);
  UvRect uv;
  // A sprite rectangle without area stands for the whole texture. Otherwise its pixels become
  // fractions: x = 64 and width = 32 in a texture 256 wide give 0.25 and 0.125.
  if (texture.id && image.sprite.rect.width > 0 && image.sprite.rect.height > 0 && texture.width > 0) {
    const Rect& r = image.sprite.rect;
    uv = UvFromBottomUpFractions(r.x / texture.width, r.y / texture.height, r.width / texture.width,
                                 r.height / texture.height, texture);
  } else {
    uv = UvFromBottomUpFractions(0, 0, 1, 1, texture);
  }
  if (image.preserveAspect && texture.width > 0 && texture.height > 0) {
    const float aspect = static_cast<float>(texture.width) / texture.height;
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 centre((min.x + max.x) / 2, (min.y + max.y) / 2);
    // Fits inside the box around its centre: a box that is too wide keeps its height, otherwise
    // the width is kept. A 200 by 100 box with an aspect of 1 shrinks to 100 by 100.
    const ImVec2 half = w / h > aspect ? ImVec2(h * aspect / 2, h / 2) : ImVec2(w / 2, w / aspect / 2);
    min = ImVec2(centre.x - half.x, centre.y - half.y);
    max = ImVec2(centre.x + half.x, centre.y + half.y);
  }
  switch (image.type) {
    case Image::Type::Filled:
      FilledShape(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount(), fillShape_);
      // The shape is stretched over min and max, so a box narrowed above narrows the fill with it.
      DrawUnitPolygon(draw, min, max, fillShape_, texture, uv, color);
      break;
    case Image::Type::Sliced:
      // The border is 16 canvas units, turned into pixels by the frame and then into points: at 2
      // pixels per unit and 0.5 points per pixel it is 16 points.
      DrawSliced(draw, min, max, texture, uv, 16.0f * frame.pixelsPerUnit.y * pointsPerPixel_, color);
      break;
    default:
      DrawQuad(draw, min, max, texture, uv, color);
      break;
  }
}

void UiPainter::DrawRawImage(const RawImage& image, const ScreenFrame& frame, ImDrawList& draw) {
  ImVec2 min, max;
  ToDisplay(frame.rect, min, max);
  const GpuTexture texture = image.texture ? textures_.Get(image.texture) : textures_.Get(image.textureName);
  const Rect& r = image.uvRect;
  DrawQuad(draw, min, max, texture, UvFromBottomUpFractions(r.x, r.y, r.width, r.height, texture), ToImColor(ColorOf(image)));
}

void UiPainter::DrawText(const Text& text, const ScreenFrame& frame, ImDrawList& draw) {
  ImVec2 min, max;
  ToDisplay(frame.rect, min, max);
  TextStyle style;
  // Layout works in display points, while FontFor gets the size in pixels. Font size 14 at 2
  // pixels per unit and 0.5 points per pixel is laid out at 14 points with a font asked for at 28.
  style.size = static_cast<float>(text.fontSize) * frame.pixelsPerUnit.y * pointsPerPixel_;
  style.font = imgui_.FontFor(style.size / pointsPerPixel_);
  style.alignment = text.alignment;
  style.lineSpacing = text.lineSpacing;
  style.bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
  style.color = ToImColor(ColorOf(text));
  DrawTextBlock(draw, min, max, text.text, style);
}

}  // namespace eng::desktop
