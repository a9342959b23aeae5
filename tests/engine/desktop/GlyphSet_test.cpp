// The font atlas holds exactly the characters the game shows.

#include "engine/desktop/GlyphSet.h"

#include <gtest/gtest.h>

namespace eng::desktop {
namespace {

TEST(GlyphSetTest, NewChineseCharactersAreReportedOnceAndAsciiIsThereFromTheStart) {
  GlyphSet glyphs;
  EXPECT_FALSE(glyphs.Add("Score: 100"));
  EXPECT_TRUE(glyphs.Add("开始游戏"));
  EXPECT_FALSE(glyphs.Add("游戏开始"));
  EXPECT_TRUE(glyphs.contains(U'戏'));
  EXPECT_TRUE(glyphs.contains(U'，'));
}

TEST(GlyphSetTest, RangesMergeNeighboursAndEndWithZero) {
  GlyphSet glyphs;
  glyphs.Add("\xE4\xB8\x80\xE4\xB8\x81");  // U+4E00 and U+4E01, neighbours
  const std::vector<uint16_t> ranges = glyphs.Ranges();
  ASSERT_FALSE(ranges.empty());
  EXPECT_EQ(ranges.back(), 0);
  EXPECT_EQ(ranges[0], 0x20);
  EXPECT_EQ(ranges[1], 0x7E);  // printable ASCII is one range
  bool found = false;
  for (size_t i = 0; i + 1 < ranges.size(); i += 2) found |= ranges[i] == 0x4E00 && ranges[i + 1] == 0x4E01;
  EXPECT_TRUE(found);
}

TEST(GlyphSetTest, BrokenUtf8IsSkippedNotAdded) {
  GlyphSet glyphs;
  const size_t before = glyphs.size();
  EXPECT_FALSE(glyphs.Add("\xE4\xB8"));      // cut short
  EXPECT_FALSE(glyphs.Add("\xFF\xFE"));      // never valid
  EXPECT_TRUE(glyphs.Add("\xFF\xE4\xB8\x80"));  // a bad byte, then a good character
  EXPECT_EQ(glyphs.size(), before + 1);
}

}  // namespace
}  // namespace eng::desktop
