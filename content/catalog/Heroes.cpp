#include "content/catalog/Heroes.h"

namespace content::catalog {

std::span<const HeroRow> Heroes() {
  static const std::vector<HeroRow> heroes{
      {.name = "Eagle", .title = "雄鹰", .role = "空中巡逻机 · 可变形为警车",
       .speed = 70, .handling = 65, .acceleration = 60,
       .color = {0.15f, 0.45f, 0.85f, 1},
       .emblem = {{0, 0, 220, 22}, {0, 10, 40, 90}, {0, -50, 90, 16}, {0, 60, 26, 30}}},
      {.name = "Titan", .title = "钢铁卫士", .role = "重装机器人 · 可驾驶机甲", .lockedInfo = "解锁第3关后可用",
       .speed = 45, .handling = 80, .acceleration = 50, .levelRequired = 3,
       .color = {0.55f, 0.3f, 0.75f, 1},
       .emblem = {{0, 15, 120, 110}, {0, 88, 60, 40}, {-85, 15, 34, 120}, {85, 15, 34, 120},
                  {-30, -78, 40, 70}, {30, -78, 40, 70}},
       .kind = HeroKind::Robot},
      {.name = "Falcon", .title = "猎隼", .role = "高速拦截机 · 导弹专家", .lockedInfo = "解锁第5关后可用",
       .speed = 95, .handling = 55, .acceleration = 90, .levelRequired = 5,
       .color = {0.85f, 0.35f, 0.2f, 1},
       .emblem = {{0, 0, 30, 170}, {-50, -20, 90, 18}, {50, -20, 90, 18}, {-90, -45, 20, 50}, {90, -45, 20, 50},
                  {0, -75, 80, 14}}},
  };
  return heroes;
}

const HeroBodyRow& StandInHero() {
  static const HeroBodyRow body{.templateName = "Hero", .tag = "Player",
                                .hullRadius = 0.9f, .hullHeight = 4.5f, .hull = {0.15f, 0.35f, 0.85f, 1},
                                .cockpitAt = {0, 1.2f, -0.8f}, .cockpitDiameter = 1.3f,
                                .canopy = {0.8f, 0.9f, 1.0f, 1}};
  return body;
}

const EagleRow& Eagle() {
  static const EagleRow eagle{.templateName = "Eagle", .flightModelTemplate = "EagleFlightModel", .tag = "Player",
                              .mass = 200, .drag = 1.2f, .angularDrag = 3,
                              .colliderSize = {2.4f, 1.8f, 7.5f}, .colliderCentre = {0, 0, -0.8f},
                              .body = {0.12f, 0.32f, 0.78f, 1}, .belly = {0.92f, 0.93f, 0.95f, 1},
                              .trim = {0.95f, 0.75f, 0.15f, 1}, .canopy = {0.55f, 0.8f, 0.95f, 1},
                              .rotor = {0.18f, 0.18f, 0.2f, 1},
                              .mainRotorSpan = 9, .tailRotorSpan = 1.8f,
                              .engineSound = "EagleEngine"};
  return eagle;
}

const RadarIconRow& RadarBlip() {
  static const RadarIconRow blip{.templateName = "RadarBlip", .size = 5, .color = {1, 0.2f, 0.15f, 1}};
  return blip;
}

const RadarIconRow& RadarArrow() {
  static const RadarIconRow arrow{.templateName = "RadarArrow", .size = 6, .color = {1, 0.65f, 0.1f, 1}};
  return arrow;
}

const FollowViewRow& EagleView() {
  static const FollowViewRow view{.offset = {0, 7, -17}, .pitch = 16, .positionFollow = 5, .rotationFollow = 5};
  return view;
}

const FollowViewRow& PoliceCarView() {
  static const FollowViewRow view{.offset = {0, 4, -10}, .pitch = 12, .positionFollow = 6, .rotationFollow = 4};
  return view;
}

const PoliceCarRow& PoliceCar() {
  static const PoliceCarRow car{.templateName = "PoliceCar", .tag = "Player",
                                .mass = 1200, .bodySize = {2.0f, 0.9f, 4.4f},
                                .wheelRadius = 0.42f, .wheelWidth = 0.3f, .wheelBase = 2.7f, .track = 1.7f,
                                .suspensionRest = 0.25f, .wheelMountHeight = 0.2f,
                                .suspensionStiffness = 22, .suspensionDamping = 2.4f,
                                .engineForce = 6000, .brakeForce = 120, .wheelGrip = 3, .maxSteer = 32,
                                .paint = {0.95f, 0.95f, 0.97f, 1}, .trim = {0.08f, 0.1f, 0.25f, 1},
                                .glass = {0.25f, 0.35f, 0.45f, 1}, .tyre = {0.08f, 0.08f, 0.08f, 1},
                                .redLight = {1, 0.1f, 0.1f, 1}, .blueLight = {0.1f, 0.3f, 1, 1}};
  return car;
}

}  // namespace content::catalog
