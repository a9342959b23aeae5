/*
 * Supplies the hero selection's cards and the fixed numbers for the flying body, its police car,
 * their follow views and the radar icons. Each function builds its table on the first call and
 * then hands out that same read-only static, so callers may keep the reference or span but never
 * own it. The calls don't depend on one another.
 */
#include "content/catalog/Heroes.h"

namespace content::catalog {

std::span<const HeroRow> Heroes() {
  // The unlock level is held twice, as levelRequired and inside the lockedInfo text (3 for Titan,
  // 5 for Falcon), so change both together. A row that omits kind is an Eagle.
  static const std::vector<HeroRow> heroes{
      {"Eagle", "雄鹰", "空中巡逻机 · 可变形为警车", "", 70, 65, 60, 1, eng::Color(0.15f, 0.45f, 0.85f, 1),
       {{0, 0, 220, 22}, {0, 10, 40, 90}, {0, -50, 90, 16}, {0, 60, 26, 30}}},
      {"Titan", "钢铁卫士", "重装机器人 · 可驾驶机甲", "解锁第3关后可用", 45, 80, 50, 3, eng::Color(0.55f, 0.3f, 0.75f, 1),
       {{0, 15, 120, 110}, {0, 88, 60, 40}, {-85, 15, 34, 120}, {85, 15, 34, 120}, {-30, -78, 40, 70}, {30, -78, 40, 70}},
       HeroKind::Robot},
      {"Falcon", "猎隼", "高速拦截机 · 导弹专家", "解锁第5关后可用", 95, 55, 90, 5, eng::Color(0.85f, 0.35f, 0.2f, 1),
       {{0, 0, 30, 170}, {-50, -20, 90, 18}, {50, -20, 90, 18}, {-90, -45, 20, 50}, {90, -45, 20, 50}, {0, -75, 80, 14}}},
  };
  return heroes;
}

const HeroBodyRow& StandInHero() {
  static const HeroBodyRow body{"Hero",         "Player", 0.9f, 4.5f, eng::Color(0.15f, 0.35f, 0.85f, 1),
                                {0, 1.2f, -0.8f}, 1.3f,   eng::Color(0.8f, 0.9f, 1.0f, 1)};
  return body;
}

const EagleRow& Eagle() {
  // Centring the 7.5 m box at z -0.8 makes it reach from -4.55 to 2.95, further behind the origin
  // than ahead.
  static const EagleRow eagle{"Eagle", "EagleFlightModel", "Player", 200, 1.2f, 3,
                              {2.4f, 1.8f, 7.5f}, {0, 0, -0.8f},
                              eng::Color(0.12f, 0.32f, 0.78f, 1), eng::Color(0.92f, 0.93f, 0.95f, 1),
                              eng::Color(0.95f, 0.75f, 0.15f, 1), eng::Color(0.55f, 0.8f, 0.95f, 1),
                              eng::Color(0.18f, 0.18f, 0.2f, 1), 9, 1.8f, "EagleEngine"};
  return eagle;
}

const RadarIconRow& RadarBlip() {
  static const RadarIconRow blip{"RadarBlip", 5, eng::Color(1, 0.2f, 0.15f, 1)};
  return blip;
}

const RadarIconRow& RadarArrow() {
  static const RadarIconRow arrow{"RadarArrow", 6, eng::Color(1, 0.65f, 0.1f, 1)};
  return arrow;
}

const FollowViewRow& EagleView() {
  // Pitched 16 degrees, the view line drops about 4.9 m over the 17 m to the eagle and passes
  // roughly 2 m above its origin; retune height, distance and pitch together.
  static const FollowViewRow view{{0, 7, -17}, 16, 5, 5};
  return view;
}

const FollowViewRow& PoliceCarView() {
  static const FollowViewRow view{{0, 4, -10}, 12, 6, 4};
  return view;
}

const PoliceCarRow& PoliceCar() {
  // Values fill the fields by position, so two swapped floats still compile. 6000 N on 1200 kg
  // gives at most 5 m/s² at full throttle.
  static const PoliceCarRow car{"PoliceCar", "Player", 1200, {2.0f, 0.9f, 4.4f}, 0.42f, 0.3f, 2.7f, 1.7f, 0.25f, 0.2f,
                                22, 2.4f, 6000, 120, 3, 32,
                                eng::Color(0.95f, 0.95f, 0.97f, 1), eng::Color(0.08f, 0.1f, 0.25f, 1),
                                eng::Color(0.25f, 0.35f, 0.45f, 1), eng::Color(0.08f, 0.08f, 0.08f, 1),
                                eng::Color(1, 0.1f, 0.1f, 1), eng::Color(0.1f, 0.3f, 1, 1)};
  return car;
}

}  // namespace content::catalog
