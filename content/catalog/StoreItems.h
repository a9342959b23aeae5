#pragma once
// The coin store's items, one row each, in the order the store shows them.

#include <span>

#include "engine/render/Color.h"

namespace content::catalog {

// A row names what its item sets; what it leaves out is the default here: one of it.
struct StoreItemRow {
  const char* name = "";  // shown on the item and in the purchase dialog
  const char* key = "";   // "Bullets" is the one the store congratulates on
  int price = 0;          // coins
  int amountToGive = 1;   // how many the item holds
  const char* icon = "";  // a stock UI shape (engine/desktop/ProceduralTextures.h), tinted
  eng::Color iconColor{};
};

std::span<const StoreItemRow> StoreItems();

}  // namespace content::catalog
