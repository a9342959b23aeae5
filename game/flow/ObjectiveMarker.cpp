#include "game/flow/ObjectiveMarker.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "game/flow/GameController.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/hero/PlayerController.h"
#include "game/shared/Session.h"

namespace game {
namespace {

eng::RunRef<ObjectiveMarker> latest;

constexpr float kRing = 44;  // pixels
constexpr float kEdgeMark = 26;

}  // namespace

ObjectiveMarker::ObjectiveMarker() {
  latest = this;
  eng::StateReport::Add("objectiveMarker", [] {
    const ObjectiveMarker* m = latest.get();
    if (!m) return nlohmann::ordered_json();
    auto round = [](float v) { return std::round(v * 10) / 10; };
    return nlohmann::ordered_json{{"shown", m->distance_ >= 0},
                                  {"onScreen", m->onScreen_},
                                  {"screen", {round(m->screen_.x), round(m->screen_.y)}},
                                  {"distance", round(m->distance_)}};
  });
}

void ObjectiveMarker::Start() {
  if (!Controller) Controller = gameObject().GetComponent<Nimbo_GameController>();
}

void ObjectiveMarker::OnDestroy() {
  if (latest.get() == this) {
    latest = nullptr;
    eng::StateReport::Remove("objectiveMarker");
  }
}

// The finish point of the objective shown now (FinishCount counts the ones shown so far).
const eng::GameObject* ObjectiveMarker::CurrentFinishPoint() const {
  const Nimbo_GameController* controller = Controller.get();
  const Level_Data* level = controller ? controller->CurrentLevelData() : nullptr;
  if (!level || controller->outcome() != Nimbo_GameController::Outcome::Playing) return nullptr;
  const int current = controller->FinishCount - 1;
  if (current < 0 || current >= static_cast<int>(level->Objectives.size())) return nullptr;
  const eng::GameObject* point = level->Objectives[static_cast<size_t>(current)].FinishPoint.get();
  return point && point->activeInHierarchy() ? point : nullptr;
}

void ObjectiveMarker::OnGUI() {
  distance_ = -1;
  onScreen_ = false;
  const eng::GameObject* point = CurrentFinishPoint();
  eng::Camera* camera = eng::Camera::main(world());
  if (!point || !camera || Session().LevelHalted()) return;
  const eng::Vec3 at = point->transform().position() + eng::Vec3(0, Lift, 0);
  // The distance is the hero's (the camera's when no hero is bound).
  const GameController* vehicles = GameController::runtime();
  const PlayerController* hero = vehicles ? vehicles->playerController.get() : nullptr;
  const eng::Vec3 from = hero ? hero->transform().position() : camera->transform().position();
  distance_ = eng::math::Distance(from, at);

  const float width = camera->pixelWidth(), height = camera->pixelHeight();
  const eng::Vec3 s = camera->WorldToScreenPoint(at);
  const bool ahead = s.z > 0;
  onScreen_ = ahead && s.x >= EdgeMargin && s.x <= width - EdgeMargin && s.y >= EdgeMargin && s.y <= height - EdgeMargin;
  eng::GuiLayer& gui = eng::GuiLayer::Of(world());
  const eng::Color previous = gui.color;
  gui.color = eng::Color(1, 0.85f, 0.2f, 1);
  char label[24];
  if (onScreen_) {
    screen_ = {s.x, s.y};
    eng::Gui::DrawTexture(eng::Rect(s.x - kRing / 2, height - s.y - kRing / 2, kRing, kRing), "Ring");
    std::snprintf(label, sizeof label, "%d m", static_cast<int>(distance_));
    eng::Gui::Label(eng::Rect(s.x - 40, height - s.y + kRing / 2, 80, 24), label);
  } else {
    // From the screen's middle towards the point (away from it when the point is behind), to
    // where that line leaves the screen less the margin.
    const eng::Vec2 centre(width / 2, height / 2);
    eng::Vec2 d(s.x - centre.x, s.y - centre.y);
    if (!ahead) d = -d;
    if (glm::length(d) < 1e-3f) d = {0, -1};
    const float sx = (width / 2 - EdgeMargin) / std::max(std::fabs(d.x), 1e-3f);
    const float sy = (height / 2 - EdgeMargin) / std::max(std::fabs(d.y), 1e-3f);
    const eng::Vec2 edge = centre + d * std::min(sx, sy);
    screen_ = edge;
    eng::Gui::DrawTexture(eng::Rect(edge.x - kEdgeMark / 2, height - edge.y - kEdgeMark / 2, kEdgeMark, kEdgeMark), "Disc");
    const char* arrow = std::fabs(d.x) * height > std::fabs(d.y) * width ? (d.x > 0 ? ">" : "<") : (d.y > 0 ? "^" : "v");
    std::snprintf(label, sizeof label, "%s %d m", arrow, static_cast<int>(distance_));
    eng::Gui::Label(eng::Rect(edge.x - 40, height - edge.y + kEdgeMark / 2, 80, 24), label);
  }
  gui.color = previous;
}

}  // namespace game
