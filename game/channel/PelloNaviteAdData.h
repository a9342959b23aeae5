#pragma once
// The native-ad records the channel SDK sends as JSON (key = field name). The native-ad views
// display them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PelloNaviteAdItem {
  std::string adId;
  std::string title;
  std::string desc;
  std::string source;
  std::string icon;
  std::vector<std::string> imgUrlList;
  std::vector<std::string> videoUrlList;
  std::vector<std::string> videoRatio;
  std::string logoUrl;
  std::string clickBtnTxt;
  int creativeType = 0;     // layout code (2 big image, 5 texts, 6 video, 7 small image, 8 three images...)
  int interactionType = 0;
};

struct PelloADConfig {
  bool closeBgBtn = false;  // a tap on the close background counts as a click
  bool isTest = false;      // the close button is tinted so testers can see it
  bool isTextBtn = false;   // a tap on the text block counts as a click
  int closeBtnWidth = 0;    // pixels
  int closeBtnHeight = 0;
  int closePosX = 0;
  int closePosY = 0;
};

struct PelloIconAd {
  int type = 0;             // 2: mini icon, otherwise a compact native panel
  std::string horizontal;   // "left", "right" or centred
  std::string vertical;     // "top", "bottom" or centred
  int horizontal_num = 0;   // offset in pixels
  int vertical_num = 0;
};

struct PelloNaviteAdData {
  std::vector<PelloNaviteAdItem> adList;
  int code = 0;             // 200 when the ad is valid
  PelloADConfig config;
  PelloIconAd icon;
};

// Reads the SDK's native-ad JSON. Nullopt (after an error line) when the text is not a JSON object.
// A field of the wrong type is reported in an error line and keeps its default; unknown keys are
// ignored and null values count as missing. An adList entry with a member of the wrong type, or
// without an adId, is reported and left out of adList.
std::optional<PelloNaviteAdData> ParsePelloNaviteAdData(std::string_view json);

}  // namespace game
