#pragma once
// Which layout a native ad is drawn in, chosen by its `creativeType`, and what it needs to be
// shown at all. Both native-ad views follow this one table.
//
//   creativeType                 layout         image                        without the source
//   2, 3, 4, 102, 103, 104       big image      first URL                    not shown, not reported
//   5, 105                       texts only     -                            -
//   6, 9, 106, 109               video          first URL (the poster)       not shown, not reported
//   7, 107                       small image    first URL                    shown without image
//   8, 108                       three images   first URL in the group, URL  empty list: not shown
//                                               i in image i
//   anything else                texts only     -                            -

#include "game/channel/PelloNaviteAdData.h"

namespace game {

enum class NativeAdLayout { TextsOnly, BigImage, Video, SmallImage, ThreeImages };

NativeAdLayout LayoutFor(int creativeType);
// True for the creative types the table names (the others are drawn as texts only).
bool IsKnownCreativeType(int creativeType);
// False when the layout's required source is missing, so that the ad is neither shown nor reported.
bool CanShow(NativeAdLayout layout, const PelloNaviteAdItem& item);

}  // namespace game
