/*
 * Keeps the coin store's stock as a compile-time table and returns a view of it that stays valid
 * for the whole run.
 */
#include "content/catalog/StoreItems.h"

namespace content::catalog {

std::span<const StoreItemRow> StoreItems() {
  // Row order is display order; price buys the whole amount, so 60 coins give 200 bullets.
  static constexpr StoreItemRow items[] = {
      {"Bullets x200", "Bullets", 60, 200, "Crosshair", {1.0f, 0.84f, 0.3f, 1}},
      {"Fuel Cell", "Fuel", 40, 1, "Glow", {0.4f, 1.0f, 0.5f, 1}},
      {"Homing Missiles x4", "Missiles", 150, 4, "Disc", {1.0f, 0.4f, 0.3f, 1}},
      {"Armour Plating", "Armour", 250, 1, "RoundedRect", {0.55f, 0.75f, 1.0f, 1}},
      {"Golden Eagle Paint", "Paint", 900, 1, "Ring", {1.0f, 0.75f, 0.1f, 1}},
  };
  return items;
}

}  // namespace content::catalog
