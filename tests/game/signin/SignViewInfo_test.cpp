/*
 * Checks the sign-in panel from stored text to screen and back. A fixture test fixes the clock,
 * may put a cycle into the preferences, then opens the panel, whose first frame loads, checks,
 * stores and draws that cycle. Results are read as one letter per day, the stored text, the log
 * and the events that presses raise. The preferences entry is the state panels share, so a second
 * panel picks up what the first one wrote. Clock, screen size and stored text have to be set
 * before the panel opens.
 */
#include <gtest/gtest.h>

#include "game/signin/SetSignIn.h"
#include "game/signin/SignInFixture.h"

namespace game::test {
namespace {

// ---- the calendar, as a table over dates ----

struct CalendarCase {
  // Becomes the suffix of the generated test's name, so it has to be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  const char* storedFirst;  // first date of the stored cycle; null: nothing stored
  // StoreCycle reads one character for each of the seven days, so a shorter string would be read
  // past its end; with a null first date it is not read at all.
  const char* signs;        // S signed, _ not, per stored day
  const char* now;
  const char* firstAfter;   // the cycle's first date after opening
  // Whole days from the cycle's first date to now, the fraction cut off towards zero. From
  // 2026-12-24 back to noon on the 23rd is -0.5 day and gives 0; back to noon on the 22nd is -1.5
  // and gives -1. It is not capped at the last index: ten days on it is 10.
  int signNum;
  const char* states;       // S signed, T today open, M make-up open, - waiting
};

class Calendar : public SignInFixture, public ::testing::WithParamInterface<CalendarCase> {};

// Opens a panel on one row's store and clock, then compares the dates, the day count, the letters
// and the stored text.
TEST_P(Calendar, OpeningShowsEachDayAsItsDateAndMarksDecide) {
  const CalendarCase& c = GetParam();
  // The null check has to come first, because StoreCycle dereferences the parsed date.
  if (c.storedFirst) StoreCycle(c.storedFirst, c.signs);
  SetNow(c.now);
  SignViewInfo& panel = OpenPanel();
  // Stops the test on a wrong size, since the lines below index the list up to 6.
  ASSERT_EQ(panel.SignDateList.size(), 7u);
  EXPECT_EQ(panel.SignDateList[0].dateVal, c.firstAfter);
  for (int k = 1; k < 7; ++k) {
    // The expected dates come from calendar arithmetic on the first one, so rows that cross a
    // month end, a year end or a leap day need no dates of their own.
    EXPECT_EQ(panel.SignDateList[k].dateVal, eng::CivilDate::Parse(c.firstAfter)->PlusDays(k).ToString());
  }
  EXPECT_EQ(panel.SignNum, c.signNum);
  // States also compares each button with its item and writes '!' where they disagree, so a match
  // proves that only open days respond to a press.
  EXPECT_EQ(States(panel), c.states);
  EXPECT_EQ(StoredText(), signin_cycle::ToStoredText(panel.SignDateList)) << "what is shown is what is stored";
  EXPECT_FALSE(log_.contains("starting a new sign-in cycle")) << "no case here is bad input";
}

// A day that signNum has reached is today's only if its date equals the local date; otherwise,
// unsigned, it is a make-up day. With the clock half a day back, index 0 is reached but 2026-12-24
// is not the 23rd, hence M. A new cycle needs seven marks and a later date: a full one stays
// through its seventh day, and five marks are kept even ten days on. The last row holds a mark one
// day ahead of the clock and is still accepted.
INSTANTIATE_TEST_SUITE_P(
    SignIn, Calendar,
    ::testing::Values(
        CalendarCase{"FirstOpeningEver", nullptr, "", "2026-12-24", "2026-12-24", 0, "T------"},
        CalendarCase{"SecondDayWithTheFirstSigned", "2026-12-23", "S______", "2026-12-24T08:00", "2026-12-23", 1, "ST-----"},
        CalendarCase{"ThirdDateWithTwoMissedDaysToMakeUp", "2026-12-22", "_______", "2026-12-24", "2026-12-22", 2, "MMT----"},
        CalendarCase{"AllSevenSignedOnTheSeventhDay", "2026-12-18", "SSSSSSS", "2026-12-24T23:59", "2026-12-18", 6, "SSSSSSS"},
        CalendarCase{"NextOpeningAfterAFullCycleStartsANewOne", "2026-12-18", "SSSSSSS", "2026-12-25T00:01", "2026-12-25", 0, "T------"},
        CalendarCase{"TenDaysOnWithFiveSignedNoResetNoToday", "2026-12-10", "SS_SS_S", "2026-12-20", "2026-12-10", 10, "SSMSSMS"},
        CalendarCase{"AcrossAMonthEnd", "2026-01-29", "SS_____", "2026-02-01", "2026-01-29", 3, "SSMT---"},
        CalendarCase{"AcrossAYearEnd", "2026-12-30", "_______", "2027-01-02", "2026-12-30", 3, "MMMT---"},
        CalendarCase{"OnALeapDay", "2028-02-26", "S______", "2028-02-29", "2028-02-26", 3, "SMMT---"},
        CalendarCase{"FullCycleEndingOnALeapDayRenewsOnTheFirstOfMarch", "2028-02-23", "SSSSSSS", "2028-03-01", "2028-03-01", 0, "T------"},
        CalendarCase{"ClockTurnedBackLessThanADay", "2026-12-24", "_______", "2026-12-23T12:00", "2026-12-24", 0, "M------"},
        CalendarCase{"ClockTurnedBackMoreThanADay", "2026-12-24", "_______", "2026-12-22T12:00", "2026-12-24", -1, "-------"},
        CalendarCase{"ClockTurnedBackADayKeepsWhatWasSigned", "2026-12-22", "SSS____", "2026-12-23T12:00", "2026-12-22", 1, "SSS----"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- stored text that cannot be used ----

struct BadStoreCase {
  const char* name;
  const char* stored;
  // Matched as a substring, so a row gives only the words that tell its problem from the others.
  const char* problem;  // part of the warning
};

class BadStore : public SignInFixture, public ::testing::WithParamInterface<BadStoreCase> {};

// Whatever is wrong with the text, the outcome is the same: one warning with the reason, then a
// fresh cycle that replaces the bad entry in the store.
TEST_P(BadStore, IsTreatedAsNoCycleWithAWarningAndANewCycleFromToday) {
  const BadStoreCase& c = GetParam();
  // Written directly, because StoreCycle can only produce well-formed cycles.
  eng::Preferences::Shared().SetString(SignViewInfo::kStoreKey, c.stored);
  SetNow("2026-12-24");
  SignViewInfo& panel = OpenPanel();
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, c.problem), 1);
  EXPECT_TRUE(log_.contains("SignInArr: ")) << "the warning names the entry";
  EXPECT_EQ(panel.SignDateList[0].dateVal, "2026-12-24");
  EXPECT_EQ(States(panel), "T------");
  EXPECT_EQ(StoredText(), signin_cycle::ToStoredText(signin_cycle::NewCycle({2026, 12, 24})));
}

// The rows go from text that does not parse, through a wrong shape, to well-formed days that break
// a rule. Dates must run on from the first: after 2026-12-20, day 2 must be the 21st, so the 22nd
// is reported. A mark on 2026-12-26 is two days ahead of the fixed 24th and rejects the whole
// cycle, including the valid mark on day 1.
INSTANTIATE_TEST_SUITE_P(
    SignIn, BadStore,
    ::testing::Values(
        BadStoreCase{"NotJson", "{\"target\":[", "is not JSON"},
        BadStoreCase{"NestedPastTheReadersLimit", "{\"target\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                                  "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
                     "is not JSON (nested deeper than 64 levels"},
        BadStoreCase{"NoTargetList", R"({"target":"2026-12-24"})", "not an object with a \"target\" list"},
        BadStoreCase{"ABareList", R"([{"dateVal":"2026-12-24","sign":false}])", "not an object with a \"target\" list"},
        BadStoreCase{"ADayWithoutItsMark", R"({"target":[{"dateVal":"2026-12-24"}]})", "has no \"sign\""},
        BadStoreCase{"ADateThatIsANumber", R"({"target":[{"dateVal":20261224,"sign":false}]})", "has no \"dateVal\""},
        BadStoreCase{"SixDays",
                     R"({"target":[{"dateVal":"2026-12-20","sign":true},{"dateVal":"2026-12-21","sign":false},)"
                     R"({"dateVal":"2026-12-22","sign":false},{"dateVal":"2026-12-23","sign":false},)"
                     R"({"dateVal":"2026-12-24","sign":false},{"dateVal":"2026-12-25","sign":false}]})",
                     "holds 6 days instead of 7"},
        BadStoreCase{"AnUnreadableFirstDate",
                     R"({"target":[{"dateVal":"24.12.2026","sign":false},{"dateVal":"2026-12-25","sign":false},)"
                     R"({"dateVal":"2026-12-26","sign":false},{"dateVal":"2026-12-27","sign":false},)"
                     R"({"dateVal":"2026-12-28","sign":false},{"dateVal":"2026-12-29","sign":false},)"
                     R"({"dateVal":"2026-12-30","sign":false}]})",
                     "first date \"24.12.2026\" is not a yyyy-MM-dd date"},
        BadStoreCase{"DatesOutOfOrder",
                     R"({"target":[{"dateVal":"2026-12-20","sign":true},{"dateVal":"2026-12-22","sign":false},)"
                     R"({"dateVal":"2026-12-21","sign":false},{"dateVal":"2026-12-23","sign":false},)"
                     R"({"dateVal":"2026-12-24","sign":false},{"dateVal":"2026-12-25","sign":false},)"
                     R"({"dateVal":"2026-12-26","sign":false}]})",
                     "day 2 is \"2026-12-22\" instead of 2026-12-21"},
        BadStoreCase{"ADaySignedBeforeItsDateCame",
                     R"({"target":[{"dateVal":"2026-12-23","sign":true},{"dateVal":"2026-12-24","sign":false},)"
                     R"({"dateVal":"2026-12-25","sign":false},{"dateVal":"2026-12-26","sign":true},)"
                     R"({"dateVal":"2026-12-27","sign":false},{"dateVal":"2026-12-28","sign":false},)"
                     R"({"dateVal":"2026-12-29","sign":false}]})",
                     "day 4 (2026-12-26) is signed but lies in the future"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the stored form ----

TEST_F(SignInFixture, TheStoredFormIsATargetListOfDatesAndMarksWithoutWhitespaceLoggedAsSaved) {
  // Six days on from 2026-12-29 is 2027-01-04, so the expected text also shows the year changing
  // inside one cycle.
  SetNow("2026-12-29");
  OpenPanel();
  const std::string expected =
      R"({"target":[{"dateVal":"2026-12-29","sign":false},{"dateVal":"2026-12-30","sign":false},)"
      R"({"dateVal":"2026-12-31","sign":false},{"dateVal":"2027-01-01","sign":false},)"
      R"({"dateVal":"2027-01-02","sign":false},{"dateVal":"2027-01-03","sign":false},)"
      R"({"dateVal":"2027-01-04","sign":false}]})";
  EXPECT_EQ(StoredText(), expected);
  // A count of one shows that opening the panel saves once, and that the log carries the very text
  // that was stored.
  EXPECT_EQ(log_.count("保存成功？" + expected), 1);
  EXPECT_EQ(log_.count("执行？？？"), 1);
}

// ---- signing ----

TEST_F(SignInFixture, SigningTodayAndAMakeUpDayRaisesTheDayAndHowStoresAtOnceAndLocksTheDay) {
  // With the first date two days back, days 1 and 2 are make-up days and day 3 is today's.
  StoreCycle("2026-12-22", "_______");
  SetNow("2026-12-24");
  SignViewInfo& panel = OpenPanel();
  SetSignIn& sample = panel.gameObject().AddComponent<SetSignIn>();
  // Added beside the fixture's own listener, so each press reaches both: events_ records it and
  // the sample writes the log lines counted below.
  panel.m_Action.AddListener([&sample](int day, bool isNow) { sample.onShow(day, isNow); });
  SignInItem& today = *panel.ItemOfDay(3);
  EXPECT_EQ(today.ItemText->text, "第3天");
  EXPECT_EQ(today.ItemTigText->text, "点击签到");
  EXPECT_TRUE(today.ItemNowBg->activeSelf());
  // The two backgrounds exclude each other: today's item swaps the plain one for the highlighted
  // one.
  EXPECT_FALSE(today.ItemBg->activeSelf());
  EXPECT_EQ(panel.ItemOfDay(1)->ItemTigText->text, "点击补签");
  EXPECT_TRUE(panel.ItemOfDay(1)->isRepair());

  EXPECT_TRUE(today.button()->Press());
  EXPECT_TRUE(panel.ItemOfDay(1)->button()->Press());
  // Events come in press order, not day order, and the flag tells today's sign-in (true) from a
  // make-up (false).
  EXPECT_EQ(events_, (std::vector<Event>{{3, true}, {1, false}}));
  EXPECT_EQ(States(panel), "SMS----");
  EXPECT_TRUE(today.ItemComGroup->activeSelf());
  EXPECT_FALSE(today.ItemTigGroup->activeSelf());
  EXPECT_EQ(log_.count("点击了？？？？？"), 2);
  EXPECT_EQ(log_.count("第 3 天签到成功"), 1);
  EXPECT_EQ(log_.count("第 1 天补签成功"), 1);
  // Date and mark are searched as one piece, so a mark stored on the wrong day would not match.
  EXPECT_NE(StoredText().find(R"({"dateVal":"2026-12-24","sign":true})"), std::string::npos);
  EXPECT_NE(StoredText().find(R"({"dateVal":"2026-12-22","sign":true})"), std::string::npos);

  // Press returns false on a locked button, and the unchanged event count shows that no listener
  // ran.
  EXPECT_FALSE(today.button()->Press()) << "a day is signed once per panel lifetime";
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(SignInFixture, TheNextRunSeesYesterdaySignedAndTodayOpen) {
  SetNow("2026-12-24");
  // The press itself stores the mark; nothing closes the panel or saves afterwards.
  OpenPanel().ItemOfDay(1)->button()->Press();
  // A second panel starts from what the first one stored, as the next run's would.
  SetNow("2026-12-25T09:30");
  // From the 24th to 09:30 on the 25th is 1.4 days, cut to 1, so the second day is today's.
  SignViewInfo& again = OpenPanel();
  EXPECT_EQ(States(again), "ST-----");
}

// The reference resolution turns with the screen: taller than wide gives 576 by 1024 matched on
// width (0), wider than tall gives 1024 by 576 matched on height (1). Each shape gets a new panel,
// as the size is set before opening.
TEST_F(SignInFixture, TheCanvasFollowsTheScreensShape) {
  world_.app().screenWidth = 720;
  world_.app().screenHeight = 1280;
  SetNow("2026-12-24");
  const eng::Canvas& portrait = *OpenPanel().gameObject().GetComponent<eng::Canvas>();
  EXPECT_EQ(portrait.referenceResolution, eng::Vec2(576, 1024));
  EXPECT_EQ(portrait.matchWidthOrHeight, 0);
  world_.app().screenWidth = 1280;
  world_.app().screenHeight = 720;
  const eng::Canvas& landscape = *OpenPanel().gameObject().GetComponent<eng::Canvas>();
  EXPECT_EQ(landscape.referenceResolution, eng::Vec2(1024, 576));
  EXPECT_EQ(landscape.matchWidthOrHeight, 1);
}

TEST_F(SignInFixture, ShowAndHideZoomThePanelOverItsBackdrop) {
  SetNow("2026-12-24");
  SignViewInfo& panel = OpenPanel();
  // Hidden first, so that the check after Show proves it switches the body on.
  panel.GroupView->SetActive(false);
  panel.Show();
  EXPECT_TRUE(panel.GroupView->activeSelf());
  // Scale is already zero before any frame runs, so the body never flashes at full size.
  EXPECT_EQ(panel.GroupView->transform().localScale().x, 0);
  // Longer than the 0.35 s the zoom takes to settle, as 0.25 s below is longer than the backdrop's
  // 0.2 s close.
  StepSeconds(world_, 0.4);
  EXPECT_FLOAT_EQ(panel.GroupView->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(panel.MaskBg->color.a, 0.5f);
  panel.Hide();
  StepSeconds(world_, 0.25);
  EXPECT_FALSE(panel.GroupView->activeSelf());
  EXPECT_FALSE(panel.MaskBg->gameObject().activeSelf());
}

// Uses no fixture, so it has to release the fixed clock itself. The checks are EXPECTs, which do
// not end the test early, so ClearFixed is reached even when one fails.
TEST(SignInToday, ADateIsTodayOnlyWhenItReadsAsTheLocalDate) {
  eng::LocalClock::SetFixed(*eng::LocalDateTime::Parse("2026-12-24T23:59"));
  EXPECT_TRUE(SignViewInfo::IsToday("2026-12-24"));
  EXPECT_FALSE(SignViewInfo::IsToday("2026-12-25"));
  EXPECT_FALSE(SignViewInfo::IsToday("2026-12-24x"));
  EXPECT_FALSE(SignViewInfo::IsToday(""));
  eng::LocalClock::ClearFixed();
}

}  // namespace
}  // namespace game::test
