#pragma once
// What the desktop publisher shell (engine/channel/PublisherShell.h) shows over the game: its
// toasts, bottom centre, its rewarded video, a full-screen panel with a countdown, a progress
// bar and a close button, and the platform's alert dialog (title, message, one button) over a
// dimmed game. While the video or the dialog shows, the pointer belongs to the overlay: the
// game's UI underneath gets no clicks.

#include "engine/desktop/UiDrawing.h"

namespace eng {
class PublisherShell;
}

namespace eng::desktop {

class ImGuiLayer;

class ShellOverlay {
 public:
  explicit ShellOverlay(ImGuiLayer& imgui) : imgui_(imgui) {}

  void CollectTexts(const PublisherShell* shell) const;
  // Sizes are display points.
  void Draw(const PublisherShell* shell, ImDrawList& draw, ImVec2 displaySize);
  // A pointer release at a display point: true if the overlay took it (the close button, the
  // dialog's button, or anywhere while either covers the game).
  bool Release(PublisherShell* shell, ImVec2 point);
  // Whether the overlay covers the game now (the video or the alert dialog is on).
  static bool Covers(const PublisherShell* shell);

  // Where the close button was drawn last (display points).
  ImVec2 closeMin() const { return closeMin_; }
  ImVec2 closeMax() const { return closeMax_; }
  // Where the alert dialog's button was drawn last (display points).
  ImVec2 alertButtonMin() const { return alertMin_; }
  ImVec2 alertButtonMax() const { return alertMax_; }

 private:
  void DrawAlert(const PublisherShell& shell, ImDrawList& draw, ImVec2 size, float unit);

  ImGuiLayer& imgui_;
  ImVec2 closeMin_{0, 0}, closeMax_{0, 0};
  ImVec2 alertMin_{0, 0}, alertMax_{0, 0};
};

}  // namespace eng::desktop
