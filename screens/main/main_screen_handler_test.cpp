/*
 * Checks the rule that decides whether today's path is finished, and the stored form it relies on:
 * the JSON text of a path and the text of its date. Dates and lists are fixed in the tests, so no
 * result depends on the day they run.
 */
#include "screens/main/main_screen_handler.h"

#include <gtest/gtest.h>

#include "screens/daily_path/daily_path_generated_data.h"

namespace Zentaly::MainApp::MainScreen {
namespace {

using DailyPath::JsonClass::DailyPathGeneratedData;

TEST(DailyPathButtonRule, FinishedOnlyWhenTodaysPathHasNoGameLeft) {
  const std::string today = "03/09/2026 00:00:00";
  const std::string todays =
      R"({"date":"03/09/2026 00:00:00","gameIds":["gid1","gid2","gid3","gid4","gid5"]})";
  // Holds the five games of the path in another order, plus gid9, which is not on it; neither may
  // change the answer.
  const std::vector<std::string> all = {"gid5", "gid9", "gid1", "gid2", "gid3", "gid4"};
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::vector<std::string> completed;
    bool finished;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, all, false},
      {"every game completed", todays, all, true},
      {"one game left", todays, {"gid1", "gid2", "gid3", "gid4"}, false},
      {"yesterday's path", R"({"date":"03/08/2026 00:00:00","gameIds":["gid1"]})", all, false},
      {"not JSON", "{broken", all, false},
      {"a path without games", R"({"date":"03/09/2026 00:00:00","gameIds":[]})", {}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MainScreenHandler::IsTodaysPathFinished(c.stored, c.completed, today), c.finished) << c.what;
  // The table runs without an error string, which is allowed; here one is passed and must receive
  // the reason.
  std::string error;
  MainScreenHandler::IsTodaysPathFinished(std::string("{broken"), all, today, &error);
  EXPECT_FALSE(error.empty());
}

TEST(DailyPathGeneratedData, StoresDateThenIdsAndReadsThemBack) {
  DailyPathGeneratedData data{"12/26/2026 00:00:00", {"gid3", "gid1"}};
  // The whole text is compared, so the field order and the order of the ids are fixed too: gid3
  // stays ahead of gid1.
  EXPECT_EQ(data.ToJson(), R"({"date":"12/26/2026 00:00:00","gameIds":["gid3","gid1"]})");
  std::string error;
  auto back = DailyPathGeneratedData::Parse(data.ToJson(), error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gameIds, data.gameIds);
  // A value of the wrong type, here a number as the date or among the ids, makes the whole parse
  // fail.
  EXPECT_FALSE(DailyPathGeneratedData::Parse(R"({"date": 5})", error));
  EXPECT_FALSE(DailyPathGeneratedData::Parse(R"({"gameIds": ["a", 1]})", error));
}

TEST(DailyPathGeneratedData, TheDateIsLocalMidnightInMonthDayYearForm) {
  std::tm t{};
  // Years count from 1900 and months from 0, so this is 7 January 2026. One minute before midnight
  // shows that the time of day is dropped.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 7;
  t.tm_hour = 23;
  t.tm_min = 59;
  // Lets mktime find out whether summer time applies. A fixed 0 could push 23:59 into the next day
  // in a zone that has summer time in January.
  t.tm_isdst = -1;
  EXPECT_EQ(DailyPathGeneratedData::DateText(std::mktime(&t)), "01/07/2026 00:00:00");
}

}  // namespace
}  // namespace Zentaly::MainApp::MainScreen
