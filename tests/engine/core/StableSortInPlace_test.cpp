// The buffer-free stable sort keeps equal keys in their first order, whatever the input's shape.

#include "engine/core/StableSortInPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {
namespace {

TEST(StableSortInPlaceTest, SortsByKeyAndKeepsTiesInTheirOrder) {
  using Item = std::pair<int, char>;  // key, then the order it came in
  const std::vector<std::vector<Item>> cases = {
      {},
      {{1, 'a'}},
      {{3, 'a'}, {2, 'b'}, {1, 'c'}},
      {{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}, {1, 'e'}},
      {{0, 'a'}, {0, 'b'}, {0, 'c'}},
      {{5, 'a'}, {-1, 'b'}, {5, 'c'}, {2, 'd'}, {-1, 'e'}, {2, 'f'}},
  };
  const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
  for (const std::vector<Item>& input : cases) {
    std::vector<Item> sorted = input;
    StableSortInPlace(sorted.begin(), sorted.end(), byKey);
    std::vector<Item> expected = input;
    std::stable_sort(expected.begin(), expected.end(), byKey);
    EXPECT_EQ(sorted, expected);
  }
}

}  // namespace
}  // namespace eng
