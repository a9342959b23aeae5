#include <gtest/gtest.h>

#include <ostream>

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
  const auto data = ParsePelloNaviteAdData(R"({
    "code": "200", "config": [], "icon": {"type": 2.5, "horizontal": 3},
    "adList": [7, {"adId": 12, "imgUrlList": ["a", null, 1]},
               {"adId": "kept", "creativeType": 3.0, "imgUrlList": ["a"], "title": null}]})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->code, 0);
  EXPECT_EQ(data->icon.type, 0);
  EXPECT_EQ(data->icon.horizontal, "");
  ASSERT_EQ(data->adList.size(), 1u) << "an entry that is not an object, or has wrong members, is skipped";
  EXPECT_EQ(data->adList[0].adId, "kept");
  EXPECT_EQ(data->adList[0].creativeType, 3) << "a whole number written as 3.0 is still 3";
  EXPECT_EQ(data->adList[0].imgUrlList, std::vector<std::string>{"a"});
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdData.code should be a whole number"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdData.config should be an object"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloIconAd.type"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdItem.adId"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "imgUrlList[]"), 2);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "PelloNaviteAdData.adList[1] has members of the wrong type"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error, "title"), 0) << "null counts as missing";
}

// Entries the views could only show as an empty panel reported under no id.
struct UnusableEntry {
  const char* name;
  const char* entry;
  const char* error;
};

void PrintTo(const UnusableEntry& c, std::ostream* os) { *os << c.entry; }

class UnusableEntries : public ::testing::TestWithParam<UnusableEntry> {};

TEST_P(UnusableEntries, AreReportedAndLeftOutOfTheList) {
  const UnusableEntry& c = GetParam();
  eng::LogCapture log;
  const auto data = ParsePelloNaviteAdData(std::string(R"({"code": 200, "adList": [)") + c.entry + "]}");
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->adList.empty());
  EXPECT_EQ(log.count(eng::LogLevel::Error, std::string("PelloNaviteAdData.adList[0] ") + c.error +
                                                "; the entry is skipped"),
            1);
}

INSTANTIATE_TEST_SUITE_P(
    PelloNaviteAdData, UnusableEntries,
    ::testing::Values(UnusableEntry{"NoAdId", R"({"title": "T", "creativeType": 5})", "has no adId"},
                      UnusableEntry{"EmptyAdId", R"({"adId": "", "title": "T"})", "has no adId"},
                      UnusableEntry{"NullAdId", R"({"adId": null, "title": "T"})", "has no adId"},
                      UnusableEntry{"NumberAdId", R"({"adId": 7})", "has members of the wrong type"},
                      UnusableEntry{"NumberTitle", R"({"adId": "a", "title": 3})", "has members of the wrong type"},
                      UnusableEntry{"TextCreativeType", R"({"adId": "a", "creativeType": "2"})",
                                    "has members of the wrong type"},
                      UnusableEntry{"FractionalInteraction", R"({"adId": "a", "interactionType": 1.5})",
                                    "has members of the wrong type"},
                      UnusableEntry{"UrlListAsText", R"({"adId": "a", "imgUrlList": "a.png"})",
                                    "has members of the wrong type"},
                      UnusableEntry{"NumberInUrlList", R"({"adId": "a", "imgUrlList": ["a.png", 2]})",
                                    "has members of the wrong type"},
                      UnusableEntry{"ObjectAsButtonText", R"({"adId": "a", "clickBtnTxt": {}})",
                                    "has members of the wrong type"}),
    [](const ::testing::TestParamInfo<UnusableEntry>& info) { return info.param.name; });

}  // namespace
