/*
 * Decodes UTF-8 into an ordered set of characters and turns that set into the range list for the
 * font atlas. Add reports whether the set grew, which tells the caller if an atlas built earlier
 * is out of date.
 */
#include "engine/desktop/GlyphSet.h"

namespace eng::desktop {

// Needs `pos` inside the text. The lead byte gives the number of continuation bytes, each adding
// six bits: E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call reads it as a lead and a valid
    // character after a broken one survives.
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(pos++) & 0x3F);
  }
  return c;
}

GlyphSet::GlyphSet() {
  for (char32_t c = 0x20; c < 0x7F; ++c) chars_.insert(c);
  Add("，。！？：；、“”‘’（）《》【】…—·％０１２３４５６７８９");
  chars_.insert(0xFFFD);
}

bool GlyphSet::Add(std::string_view utf8) {
  bool added = false;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (c < 0x20 || c == 0xFFFD) continue;
    added |= chars_.insert(c).second;
  }
  return added;
}

std::vector<uint16_t> GlyphSet::Ranges() const {
  std::vector<uint16_t> ranges;
  for (char32_t c : chars_) {
    if (c > 0xFFFF) break;
    const auto c16 = static_cast<uint16_t>(c);
    // The set is sorted, so a run only ever grows at its end: 41, 42, 43, 50 (hex) become the
    // pairs 41-43 and 50-50. The sum is an int and cannot wrap.
    if (!ranges.empty() && ranges.back() + 1 == c16) {
      ranges.back() = c16;
    } else {
      ranges.push_back(c16);
      ranges.push_back(c16);
    }
  }
  ranges.push_back(0);
  return ranges;
}

}  // namespace eng::desktop
