#pragma once
// A line or block of UTF-8 text (Chinese included) drawn inside the element's rectangle.

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  std::string text;                           // UTF-8
  int fontSize = 14;                          // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  std::string font;                           // empty: the game's default font
  float lineSpacing = 1;                      // multiple of the font's line height
};

}  // namespace eng
