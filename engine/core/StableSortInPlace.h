#pragma once
// A stable sort that needs no buffer: std::stable_sort takes a temporary one from the heap on
// every call, which per-frame lists of a few cameras or canvases cannot afford. Insertion sort,
// so for short lists only.

#include <iterator>
#include <utility>

namespace eng {

template <class Iterator, class Less>
void StableSortInPlace(Iterator first, Iterator last, Less less) {
  if (first == last) return;
  for (Iterator i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    Iterator hole = i;
    for (Iterator before = std::prev(hole); less(value, *before); --before) {
      *hole = std::move(*before);
      hole = before;
      if (before == first) break;
    }
    *hole = std::move(value);
  }
}

}  // namespace eng
