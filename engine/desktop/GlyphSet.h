#pragma once
// The characters the font atlas must hold. The game's texts (Chinese included) are added as they
// appear, so the atlas holds only the glyphs in use instead of all of CJK (tens of thousands).

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace eng::desktop {

class GlyphSet {
 public:
  // Starts with printable ASCII and the common Chinese punctuation.
  GlyphSet();

  // Adds the characters of a UTF-8 text; true if any was new. Invalid bytes are skipped.
  bool Add(std::string_view utf8);
  bool contains(char32_t c) const { return chars_.count(c) > 0; }
  size_t size() const { return chars_.size(); }

  // Zero-terminated pairs of inclusive ranges, the form the font atlas takes. Characters beyond
  // the 16-bit plane are left out (the atlas is built for 16-bit characters).
  std::vector<uint16_t> Ranges() const;

 private:
  std::set<char32_t> chars_;
};

// The next code point of `text` from `pos` (advanced past it); U+FFFD for a bad sequence.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace eng::desktop
