#include "game/channel/NativeAdLayout.h"

namespace game {
namespace {

bool FirstUrlEmpty(const PelloNaviteAdItem& item) { return item.imgUrlList.empty() || item.imgUrlList[0].empty(); }

}  // namespace

NativeAdLayout LayoutFor(int creativeType) {
  switch (creativeType) {
    case 2: case 3: case 4: case 102: case 103: case 104:
      return NativeAdLayout::BigImage;
    case 6: case 9: case 106: case 109:
      return NativeAdLayout::Video;
    case 7: case 107:
      return NativeAdLayout::SmallImage;
    case 8: case 108:
      return NativeAdLayout::ThreeImages;
    default:
      return NativeAdLayout::TextsOnly;
  }
}

bool IsKnownCreativeType(int creativeType) {
  return LayoutFor(creativeType) != NativeAdLayout::TextsOnly || creativeType == 5 || creativeType == 105;
}

bool CanShow(NativeAdLayout layout, const PelloNaviteAdItem& item) {
  switch (layout) {
    case NativeAdLayout::BigImage:
    case NativeAdLayout::Video:
      return !FirstUrlEmpty(item);
    case NativeAdLayout::ThreeImages:
      return !item.imgUrlList.empty();
    case NativeAdLayout::SmallImage:
    case NativeAdLayout::TextsOnly:
      return true;
  }
  return true;
}

}  // namespace game
