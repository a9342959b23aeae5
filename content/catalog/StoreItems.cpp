#include "content/catalog/StoreItems.h"

namespace content::catalog {

std::span<const StoreItemRow> StoreItems() {
  static constexpr StoreItemRow items[] = {
      {.name = "Bullets x200", .key = "Bullets", .price = 60, .amountToGive = 200, .icon = "Crosshair",
       .iconColor = {1.0f, 0.84f, 0.3f, 1}},
      {.name = "Fuel Cell", .key = "Fuel", .price = 40, .icon = "Glow", .iconColor = {0.4f, 1.0f, 0.5f, 1}},
      {.name = "Homing Missiles x4", .key = "Missiles", .price = 150, .amountToGive = 4, .icon = "Disc",
       .iconColor = {1.0f, 0.4f, 0.3f, 1}},
      {.name = "Armour Plating", .key = "Armour", .price = 250, .icon = "RoundedRect",
       .iconColor = {0.55f, 0.75f, 1.0f, 1}},
      {.name = "Golden Eagle Paint", .key = "Paint", .price = 900, .icon = "Ring", .iconColor = {1.0f, 0.75f, 0.1f, 1}},
  };
  return items;
}

}  // namespace content::catalog
