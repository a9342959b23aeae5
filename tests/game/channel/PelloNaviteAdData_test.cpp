/*
 * Feeds JSON text to ParsePelloNaviteAdData and checks the optional record together with the
 * errors logged on the way. Text that is not a JSON object gives no record at all. Inside an
 * object a bad value costs only its own field or list entry, which keeps its default or is dropped
 * while the rest is read.
 */
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "game/channel/PelloNaviteAdData.h"

using namespace game;

namespace {

TEST(PelloNaviteAdData, ReadsEveryFieldOfTheSdksRecord) {
  const auto data = ParsePelloNaviteAdData(R"({
    "code": 200,
    "adList": [{"adId": "x9", "title": "T", "desc": "D", "source": "S", "icon": "i.png",
                "imgUrlList": ["a.png", "b.png"], "videoUrlList": ["v.mp4"], "videoRatio": ["16:9"],
                "logoUrl": "l.png", "clickBtnTxt": "Go", "creativeType": 107, "interactionType": 2}],
    "config": {"closeBgBtn": true, "isTest": true, "isTextBtn": false, "closeBtnWidth": 40,
               "closeBtnHeight": 30, "closePosX": 5, "closePosY": 6},
    "icon": {"type": 2, "horizontal": "right", "vertical": "top", "horizontal_num": 20, "vertical_num": 30}})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->code, 200);
  ASSERT_EQ(data->adList.size(), 1u);
  const PelloNaviteAdItem& item = data->adList[0];
  EXPECT_EQ(item.adId, "x9");
  EXPECT_EQ(item.imgUrlList, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(item.videoRatio, std::vector<std::string>{"16:9"});
  EXPECT_EQ(item.clickBtnTxt, "Go");
  EXPECT_EQ(item.creativeType, 107);
  EXPECT_EQ(item.interactionType, 2);
  EXPECT_TRUE(data->config.closeBgBtn);
  EXPECT_EQ(data->config.closeBtnHeight, 30);
  EXPECT_EQ(data->config.closePosY, 6);
  EXPECT_EQ(data->icon.type, 2);
  EXPECT_EQ(data->icon.horizontal, "right");
  EXPECT_EQ(data->icon.vertical_num, 30);
}

TEST(PelloNaviteAdData, TextThatIsNotAJsonObjectYieldsNoRecord) {
  eng::LogCapture log;
  // The texts "[{}]" and "42" are valid JSON but not objects, and they are refused like the broken
  // ones; each of the five adds one error.
  for (const char* text : {"", "not json", "[{}]", "42", "{\"code\":"}) {
    EXPECT_FALSE(ParsePelloNaviteAdData(text)) << text;
  }
  EXPECT_EQ(log.count(eng::LogLevel::Error, ""), 5);
}

TEST(PelloNaviteAdData, WrongTypesKeepTheirDefaultsAndAreReported) {
  eng::LogCapture log;
  // Numbers are not read out of strings, so "200" leaves code at 0, and 2.5 leaves type at 0
  // because it is not whole.
  const auto data = ParsePelloNaviteAdData(R"({
    "code": "200", "config": [], "icon": {"type": 2.5, "horizontal": 3},
    "adList": [7, {"adId": 12, "creativeType": 3.0, "imgUrlList": ["a", null, 1], "title": null}]})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->code, 0);
  EXPECT_EQ(data->icon.type, 0);
  EXPECT_EQ(data->icon.horizontal, "");
  ASSERT_EQ(data->adList.size(), 1u) << "an entry that is not an object is skipped";
  EXPECT_EQ(data->adList[0].adId, "");
  EXPECT_EQ(data->adList[0].creativeType, 3) << "a whole number written as 3.0 is still 3";
  EXPECT_EQ(data->adList[0].imgUrlList, std::vector<std::string>{"a"});
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdData.code should be a whole number"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdData.config should be an object"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloIconAd.type"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdItem.adId"), 1);
  // The entries null and 1 are both reported: inside a list null is a wrong value, while for the
  // title field it means the key is absent.
  EXPECT_EQ(log.count(eng::LogLevel::Error, "imgUrlList[]"), 2);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "title"), 0) << "null counts as missing";
}

}  // namespace
