#pragma once
// The radar of the vehicle hero: a camera kept above the hero and turned with its heading draws
// a 200 x 200 pixel view in the lower-left corner; over it each registered target has a blip
// where it is when within range, or an arrow towards it when outside. A compass needle and a
// view-direction mark turn with the headings. Targets register themselves (RadarItem) and leave
// when their objects are destroyed. Bound to a hero like every player ghost; the latest radar
// created is `runtime`.

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/hero/AdventureBehaviour.h"
#include "game/hud/RadarTypes.h"
#include "game/shared/CallbackList.h"
#include "game/shared/IPlayerGhost.h"

namespace game::radar {

class RadarItem;

class RadarSystem : public eng::Component, public IPlayerGhost {
 public:
  static constexpr float kViewportPixels = 200;  // the radar's view on the screen, square
  static constexpr float kBlipRange = 1.05f;     // blips within RadarDistance × this from the radar

  // The most recently created radar, or null.
  static RadarSystem* runtime();

  eng::Ref<eng::GameObject> PlayerTarget;   // the hero; nothing is drawn without it
  eng::Ref<eng::GameObject> PlayerCamera;   // the player's view; the main camera when unset
  float RadarDistance = 100;                // range and camera height, metres
  eng::Ref<eng::Image> Backgroung;          // its width offsets the blips
  eng::Ref<eng::GameObject> PlayerView;     // view-direction mark
  eng::Ref<eng::GameObject> Compass;        // compass needle
  eng::TemplateRef EnemyTarget;             // an arrow
  eng::TemplateRef EnemyPoint;              // a blip
  eng::Ref<eng::GameObject> Root;           // parent of every blip and arrow
  std::vector<radar::RadarTypeInfo> RadarTypeInfo;  // icons per type; at least one entry

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void AddTarget(eng::GameObject* enemy) { AddTarget(enemy, RadarTargetType::Simple); }
  void AddTarget(RadarItem* item);
  void AddTarget(eng::GameObject* enemy, RadarTargetType type);
  void SetPlayer(PlayerController& player) override;
  void DeletePlayer(PlayerController& player) override;

  int targetCount() const { return static_cast<int>(EnemyList.size()); }
  // The icons of `enemy`, or null when it is not registered.
  const EnemyMap* IconsOf(const eng::GameObject& enemy) const;

 private:
  struct Entry {
    eng::Ref<eng::GameObject> enemy;
    RadarTargetType type = RadarTargetType::Simple;
    EnemyMap icons;
    eng::Ref<AdventureBehaviour> notifier;
    CallbackId subscription = 0;
  };
  const radar::RadarTypeInfo* InfoOf(RadarTargetType type) const;
  eng::GameObject* SpawnIcon(const eng::TemplateRef& icon, const eng::Sprite& sprite);
  void RemoveTarget(AdventureBehaviour& destroyed);
  void Draw(Entry& entry, const eng::Transform& hero, float heroYaw);
  void SetParentActive(bool active);
  // What the state snapshot says: whether its marks are bound, and each target with its type.
  nlohmann::ordered_json State() const;

  std::vector<Entry> EnemyList;  // registration order; the map of the radar's targets
  eng::Ref<eng::Camera> camera_;
  bool reportedNoHero_ = false;
};

// Registers its object with the radar before its first frame.
class RadarItem : public AdventureBehaviour {
 public:
  RadarTargetType TargetType = RadarTargetType::Simple;

  void Start() override {
    if (RadarSystem* radar = RadarSystem::runtime()) radar->AddTarget(this);
  }
};

}  // namespace game::radar
