/*
 * Assembles dialogs and the loading panel from the shared widgets. MakeDialog comes first, as the
 * title and button helpers place their parts in the box it returns, measured from the top edge so
 * they hold their places in boxes of different heights.
 */
#include "content/ui/Dialogs.h"

#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"

namespace content::ui {

Dialog MakeDialog(eng::GameObject& canvas, std::string name, const DialogLook& look) {
  ObjectBuilder layer = FullScreen(canvas, std::move(name));
  layer.With<eng::Image>([&look](eng::Image& image) { image.color = look.dim; });
  // Hiding the layer is enough to hide the whole dialog, since the box and its contents are its
  // children.
  if (look.hidden) layer.Active(false);
  ObjectBuilder box = Panel(layer, "Box", {{0.5f, 0.5f}, {0, 0}, look.size}, look.box);
  if (look.stripe) Decor(box, "Stripe", {{0.5f, 1}, {0, 0}, {look.size.x, 8}}, palette::kAccent);
  // The result only refers to the two objects and does not own them, so it must not be used after
  // they are destroyed.
  return {layer, box};
}

void DialogTitle(const Dialog& dialog, std::string title, eng::Color color) {
  Label(dialog.box, "Title", {{0.5f, 1}, {0, -30}, {520, 70}}, std::move(title), 44, color);
}

eng::Button& DialogButton(const Dialog& dialog, int row, std::string name, std::string caption,
                          std::function<void()> onClick, std::string target) {
  // Rows are 80 units apart and buttons 64 high, which leaves 16 between them: row 0 sits at -130
  // and row 2 at -290.
  const Place place{{0.5f, 1}, {0, -130.0f - 80.0f * static_cast<float>(row)}, {300, 64}};
  return CaptionButton(dialog.box, std::move(name), place, std::move(caption), std::move(onClick), std::move(target),
                       HudButtonLook());
}

eng::GameObject& LoadingPanel(eng::GameObject& canvas, std::string tip) {
  // Covers the whole screen and takes every click, so nothing behind it can be pressed.
  ObjectBuilder panel = FullScreen(canvas, "LoadingScreen");
  panel.With<eng::Image>([](eng::Image& image) { image.color = palette::kLoading; });
  Label(panel, "Title", {{0.5f, 0.5f}, {0, 90}, {900, 90}}, "加载中…", 56, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(panel, "Subtitle", {{0.5f, 0.5f}, {0, 30}, {900, 40}}, "LOADING", 24, palette::kSoftText);
  Label(panel, "Tip", {{0.5f, 0}, {0, 60}, {1000, 40}}, std::move(tip), 22, palette::kSoftText);
  return Area(panel, "Progress", {{0.5f, 0.5f}, {0, -60}, {760, 34}});
}

}  // namespace content::ui
