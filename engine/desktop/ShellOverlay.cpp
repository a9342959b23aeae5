/*
 * Paints the shell's video panel, toasts and alert dialog over the game and routes pointer
 * releases to their buttons. Draw works out the layout afresh on each call and stores the button
 * rectangles; Release tests its point against those stored rectangles, so both need the same
 * display coordinates. CollectTexts hands the strings that get drawn to the ImGui layer. A video
 * takes precedence over an alert in drawing and in clicks alike.
 */
#include "engine/desktop/ShellOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/channel/PublisherShell.h"
#include "engine/desktop/ImGuiLayer.h"

namespace eng::desktop {
namespace {

// In English: rewarded video ad; watch the whole video to get the reward; close. A new caption has
// to be added to CollectTexts as well.
constexpr const char* kVideoTitle = "激励视频广告";
constexpr const char* kVideoHint = "看完视频即可获得奖励";
constexpr const char* kClose = "关闭";

// Rounds up, so 4.2 seconds left reads as 5 and 0 appears only once the time is up; negative times
// also give 0.
std::string Countdown(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0)))) + " 秒"; }


// The max edges are excluded, so an empty rectangle such as (0,0)-(0,0) contains no point. Draw
// relies on this to switch buttons off.
bool Inside(ImVec2 p, ImVec2 min, ImVec2 max) { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

}  // namespace

bool ShellOverlay::Covers(const PublisherShell* shell) {
  return shell && (shell->video().has_value() || shell->openAlert().has_value());
}

void ShellOverlay::CollectTexts(const PublisherShell* shell) const {
  imgui_.RequireText(kVideoTitle);
  imgui_.RequireText(kVideoHint);
  imgui_.RequireText(kClose);
  // Covers the parts put together while drawing: the cross before the close caption, and the
  // countdown's digits and unit.
  imgui_.RequireText("× 秒0123456789");
  if (!shell) return;
  for (const PublisherShell::Toast& toast : shell->toasts()) imgui_.RequireText(toast.text);
  if (const auto& alert = shell->openAlert()) {
    imgui_.RequireText(alert->title);
    imgui_.RequireText(alert->message);
    imgui_.RequireText(alert->button);
  }
}

void ShellOverlay::Draw(const PublisherShell* shell, ImDrawList& draw, ImVec2 size) {
  // Buttons that are not drawn this time must not stay clickable where they were before.
  closeMin_ = closeMax_ = alertMin_ = alertMax_ = ImVec2(0, 0);
  if (!shell) return;
  const float unit = std::max(size.y / 720.0f, 0.5f);  // the overlay scales with the window height

  if (const auto& video = shell->video()) {
    draw.AddRectFilled(ImVec2(0, 0), size, IM_COL32(8, 10, 18, 235));
    TextStyle title{imgui_.FontFor(48 * unit), 48 * unit, TextAnchor::MiddleCenter, 1, true, false, IM_COL32(255, 214, 90, 255)};
    DrawTextBlock(draw, ImVec2(0, size.y * 0.28f), ImVec2(size.x, size.y * 0.40f), kVideoTitle, title);
    TextStyle hint{imgui_.FontFor(26 * unit), 26 * unit, TextAnchor::MiddleCenter, 1, false, false, IM_COL32(220, 220, 230, 255)};
    DrawTextBlock(draw, ImVec2(0, size.y * 0.42f), ImVec2(size.x, size.y * 0.50f), kVideoHint, hint);
    // The floor avoids a division by zero for a video without length. With 30 seconds in total and
    // 7.5 remaining, done is 0.75.
    const double total = std::max(video->durationSeconds, 1e-3);
    const float done = static_cast<float>(std::clamp(1.0 - video->remainingSeconds / total, 0.0, 1.0));
    const ImVec2 barMin(size.x * 0.25f, size.y * 0.56f), barMax(size.x * 0.75f, size.y * 0.56f + 14 * unit);
    draw.AddRectFilled(barMin, barMax, IM_COL32(60, 64, 80, 255), 7 * unit);
    draw.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * done, barMax.y), IM_COL32(255, 190, 40, 255), 7 * unit);
    TextStyle count = hint;
    DrawTextBlock(draw, ImVec2(0, size.y * 0.60f), ImVec2(size.x, size.y * 0.68f), Countdown(video->remainingSeconds), count);
    // Close, top right.
    closeMin_ = ImVec2(size.x - 150 * unit, 24 * unit);
    closeMax_ = ImVec2(size.x - 24 * unit, 74 * unit);
    draw.AddRectFilled(closeMin_, closeMax_, IM_COL32(70, 70, 80, 255), 25 * unit);
    draw.AddRect(closeMin_, closeMax_, IM_COL32(200, 200, 210, 255), 25 * unit, 0, 2 * unit);
    TextStyle close = hint;
    DrawTextBlock(draw, closeMin_, closeMax_, std::string("× ") + kClose, close);
  }

  // Toasts stack upwards from near the bottom, newest lowest, and fade in their last half second.
  float bottom = size.y * 0.86f;
  const std::vector<PublisherShell::Toast>& toasts = shell->toasts();
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    const float fade = static_cast<float>(std::clamp(it->remainingSeconds / 0.5, 0.0, 1.0));
    TextStyle style{imgui_.FontFor(26 * unit), 26 * unit, TextAnchor::MiddleCenter, 1, false, false,
                    IM_COL32(255, 255, 255, static_cast<int>(255 * fade))};
    // The huge width limit and zero wrap width measure the text unwrapped, so the box grows with
    // the text.
    const ImVec2 extent = style.font->CalcTextSizeA(style.size, 1e9f, 0, it->text.c_str());
    const ImVec2 min(size.x / 2 - extent.x / 2 - 24 * unit, bottom - extent.y - 20 * unit);
    const ImVec2 max(size.x / 2 + extent.x / 2 + 24 * unit, bottom);
    draw.AddRectFilled(min, max, IM_COL32(20, 20, 20, static_cast<int>(200 * fade)), 12 * unit);
    DrawTextBlock(draw, min, max, it->text, style);
    bottom = min.y - 10 * unit;
  }
  if (!shell->video() && shell->openAlert()) DrawAlert(*shell, draw, size, unit);
}

// Needs an open alert, since it dereferences it unchecked; Draw tests for that. At 1280 by 720 the
// box spans 380 to 900 by 250 to 470, and its lowest 62 units, the full width below the line, are
// the button.
void ShellOverlay::DrawAlert(const PublisherShell& shell, ImDrawList& draw, ImVec2 size, float unit) {
  const AlertDialog& alert = *shell.openAlert();
  draw.AddRectFilled(ImVec2(0, 0), size, IM_COL32(0, 0, 0, 110));
  // A plain system-style box: white, rounded, title, message, and the button along the bottom.
  const ImVec2 half(260 * unit, 110 * unit);
  const ImVec2 centre(size.x / 2, size.y / 2);
  const ImVec2 min(centre.x - half.x, centre.y - half.y), max(centre.x + half.x, centre.y + half.y);
  draw.AddRectFilled(min, max, IM_COL32(250, 250, 252, 255), 14 * unit);
  TextStyle title{imgui_.FontFor(30 * unit), 30 * unit, TextAnchor::MiddleCenter, 1, true, false, IM_COL32(20, 20, 28, 255)};
  DrawTextBlock(draw, ImVec2(min.x, min.y + 14 * unit), ImVec2(max.x, min.y + 64 * unit), alert.title, title);
  TextStyle message{imgui_.FontFor(24 * unit), 24 * unit, TextAnchor::MiddleCenter, 1, false, true, IM_COL32(60, 60, 70, 255)};
  DrawTextBlock(draw, ImVec2(min.x + 20 * unit, min.y + 64 * unit), ImVec2(max.x - 20 * unit, max.y - 70 * unit),
                alert.message, message);
  draw.AddLine(ImVec2(min.x, max.y - 62 * unit), ImVec2(max.x, max.y - 62 * unit), IM_COL32(210, 210, 218, 255), 1.5f * unit);
  alertMin_ = ImVec2(min.x, max.y - 62 * unit);
  alertMax_ = max;
  TextStyle button{imgui_.FontFor(26 * unit), 26 * unit, TextAnchor::MiddleCenter, 1, true, false, IM_COL32(20, 110, 230, 255)};
  DrawTextBlock(draw, alertMin_, alertMax_, alert.button, button);
}

bool ShellOverlay::Release(PublisherShell* shell, ImVec2 p) {
  if (!Covers(shell)) return false;
  // Same order as in Draw: an alert that is open during a video is not drawn, so it must not be
  // pressed either.
  if (shell->video()) {
    if (Inside(p, closeMin_, closeMax_)) shell->CloseVideo();
  } else if (Inside(p, alertMin_, alertMax_)) {
    shell->PressAlertButton();
  }
  return true;  // the panel or dialog swallows every click while it shows
}

}  // namespace eng::desktop
