/*
 * Builds the HUD from the canvas down and returns plain pointers to its main elements, so tests
 * can find them. The canvas comes first because the others hang from it. Element places a
 * rectangle under a parent, the caller adds what is drawn there, and Label puts text in a child of
 * its own.
 */
#include "FixtureHud.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_desktop {
namespace {

using namespace eng;

GameObject& Element(World& world, GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 size) {
  GameObject& object = world.CreateObject(name, &parent.transform());
  auto& rt = object.AddComponent<RectTransform>();
  // Anchors are fractions of the parent, and sizeDelta is added to the span between them: the top
  // bar's {0, 1} to {1, 1} with size (0, 40) is full width and 40 high.
  rt.SetAnchors(anchorMin, anchorMax);
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return object;
}

Text& Label(World& world, GameObject& parent, const std::string& text, int size) {
  // Anchored to all four corners with no extra size, the text covers its parent, so centring it
  // centres it on the bar or button.
  GameObject& object = Element(world, parent, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = Color::White();
  return label;
}

}  // namespace

FixtureHud BuildFixtureHud(World& world) {
  FixtureHud hud;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>().referenceResolution = Vec2(640, 360);
  hud.canvas = &canvas;

  hud.topBar = &Element(world, canvas, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});
  hud.topBar->AddComponent<Image>().color = Color(0.1f, 0.2f, 0.8f);
  Label(world, *hud.topBar, kScoreText, 28);

  hud.healthBar = &Element(world, canvas, "HealthBar", {0, 0}, {0, 0}, {0, 0}, {20, 20}, {200, 20});
  auto& fill = hud.healthBar->AddComponent<Image>();
  fill.color = Color::Green();
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  // Half of 200 units: green runs from x = 20 to 120, and the rest stays unpainted.
  fill.SetFillAmount(0.5f);

  hud.panel = &Element(world, canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  hud.panel->AddComponent<CanvasGroup>().alpha = 0.5f;
  hud.panel->AddComponent<Image>().color = Color::White();

  // Anchor and pivot are both the bottom right corner, so the button spans x 500 to 620 and y 20
  // to 80 on the 640 x 360 canvas.
  hud.fireButton = &Element(world, canvas, "FireButton", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {120, 60});
  auto& face = hud.fireButton->AddComponent<Image>();
  face.sprite = Sprite::Named("UISprite");
  face.type = Image::Type::Sliced;
  face.color = Color(0.85f, 0.15f, 0.1f);
  hud.fireButton->AddComponent<Button>();
  Label(world, *hud.fireButton, kFireText, 30);
  return hud;
}

}  // namespace testing_desktop
