#include "game/channel/PelloNaviteAdData.h"

#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "game/channel/JsonFieldReader.h"

namespace game {
namespace {

// An entry the views can show and report, or nullopt after an error line: one with a member of the
// wrong type is not the ad the SDK meant, and one without an id would be reported as nobody's.
std::optional<PelloNaviteAdItem> ReadItem(const nlohmann::json& object, size_t index) {
  const JsonFieldReader r(object, "PelloNaviteAdItem");
  PelloNaviteAdItem item;
  r.Read("adId", item.adId);
  r.Read("title", item.title);
  r.Read("desc", item.desc);
  r.Read("source", item.source);
  r.Read("icon", item.icon);
  r.Read("imgUrlList", item.imgUrlList);
  r.Read("videoUrlList", item.videoUrlList);
  r.Read("videoRatio", item.videoRatio);
  r.Read("logoUrl", item.logoUrl);
  r.Read("clickBtnTxt", item.clickBtnTxt);
  r.Read("creativeType", item.creativeType);
  r.Read("interactionType", item.interactionType);
  const std::string entry = "PelloNaviteAdData.adList[" + std::to_string(index) + "]";
  if (r.wrongTypes() > 0) {
    eng::Log::Error(entry + " has members of the wrong type; the entry is skipped");
    return std::nullopt;
  }
  if (item.adId.empty()) {
    eng::Log::Error(entry + " has no adId; the entry is skipped");
    return std::nullopt;
  }
  return item;
}

PelloADConfig ReadConfig(const nlohmann::json& object) {
  const JsonFieldReader r(object, "PelloADConfig");
  PelloADConfig config;
  r.Read("closeBgBtn", config.closeBgBtn);
  r.Read("isTest", config.isTest);
  r.Read("isTextBtn", config.isTextBtn);
  r.Read("closeBtnWidth", config.closeBtnWidth);
  r.Read("closeBtnHeight", config.closeBtnHeight);
  r.Read("closePosX", config.closePosX);
  r.Read("closePosY", config.closePosY);
  return config;
}

PelloIconAd ReadIcon(const nlohmann::json& object) {
  const JsonFieldReader r(object, "PelloIconAd");
  PelloIconAd icon;
  r.Read("type", icon.type);
  r.Read("horizontal", icon.horizontal);
  r.Read("vertical", icon.vertical);
  r.Read("horizontal_num", icon.horizontal_num);
  r.Read("vertical_num", icon.vertical_num);
  return icon;
}

}  // namespace

std::optional<PelloNaviteAdData> ParsePelloNaviteAdData(std::string_view json) {
  const std::optional<nlohmann::json> root = eng::ParseJson(json, "native-ad data");
  if (!root) return std::nullopt;
  if (!root->is_object()) {
    eng::Log::Error("Native-ad data must be a JSON object, not " + std::string(root->type_name()));
    return std::nullopt;
  }
  const JsonFieldReader r(*root, "PelloNaviteAdData");
  PelloNaviteAdData data;
  if (const nlohmann::json* list = r.Array("adList")) {
    for (size_t index = 0; index < list->size(); ++index) {
      const nlohmann::json& entry = (*list)[index];
      if (entry.is_object()) {
        if (std::optional<PelloNaviteAdItem> item = ReadItem(entry, index)) data.adList.push_back(std::move(*item));
      } else {
        eng::Log::Error("PelloNaviteAdData.adList[] should be an object, not " + std::string(entry.type_name()) +
                        "; the entry is skipped");
      }
    }
  }
  r.Read("code", data.code);
  if (const nlohmann::json* config = r.Object("config")) data.config = ReadConfig(*config);
  if (const nlohmann::json* icon = r.Object("icon")) data.icon = ReadIcon(*icon);
  return data;
}

}  // namespace game
