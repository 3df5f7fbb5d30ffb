/*
 * Pins down how GameButtons::Parse and OrderByGameType treat list text, using inline JSON instead
 * of content files. The parse tests separate two kinds of failure: a list broken as a whole gives
 * no result and a reason in `error`, while one broken entry costs only itself and leaves a reason
 * in `skipped`. Reasons are matched as substrings, so their wording may grow around the checked
 * part. ASSERT guards each optional before it is dereferenced.
 */
#include "screens/game_list/game_buttons.h"

#include <gtest/gtest.h>

namespace Zentaly {
namespace {

// Reduces a list to its titles, so that one comparison checks which entries are present and in
// what order.
std::vector<std::string> Titles(const std::vector<GameButtonInfo>& buttons) {
  std::vector<std::string> out;
  for (const auto& b : buttons) out.push_back(b.title);
  return out;
}

TEST(GameButtonsOrder, FreeThenPaidThenComingSoonWithUnknownTypesFirstAndFileOrderKept) {
  std::vector<GameButtonInfo> buttons = {
      {"A", "", "p", "g", "Coming_Soon", "gid1", 0}, {"B", "", "p", "g", "Free", "gid2", 0},
      {"C", "", "p", "g", "Paid", "gid3", 0},        {"D", "", "p", "g", "Free", "gid4", 0},
      {"E", "", "p", "g", "Trial", "gid5", 0},
  };
  // B and D are both "Free" and must stay in that order, which an unstable sort would not promise.
  // "Trial" is not a known type, so E gets position -1 and moves ahead of them.
  OrderByGameType(buttons);
  EXPECT_EQ(Titles(buttons), (std::vector<std::string>{"E", "B", "D", "C", "A"}));
}

TEST(GameButtonsParse, ReadsTheSettingsAndEveryField) {
  std::string error;
  auto list =
      GameButtons::Parse(R"({"categorySettings": {"bgSound": "zentaly_game_bg_4", "categorySound": "Sorting"},
    "buttons": [{"title": "Sort the toys", "imageName": "sort_toys", "prefabName": "Games/Sorting/Toys",
                 "gameName": "Toys", "gameType": "Free", "gameId": "gid12", "difficultyRating": 255}]})",
                         error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->categorySettings.bgSound, "zentaly_game_bg_4");
  EXPECT_EQ(list->categorySettings.categorySound, "Sorting");
  ASSERT_EQ(list->buttons.size(), 1u);
  const auto& b = list->buttons[0];
  EXPECT_EQ(std::vector<std::string>({b.title, b.imageName, b.prefabName, b.gameName, b.gameType, b.gameId}),
            std::vector<std::string>(
                {"Sort the toys", "sort_toys", "Games/Sorting/Toys", "Toys", "Free", "gid12"}));
  // 255 is the highest rating accepted; 256 appears below among the skipped entries.
  EXPECT_EQ(b.difficultyRating, 255);
}

TEST(GameButtonsParse, RefusesBrokenListsWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // "[1, 2]" is valid JSON but has no object at the top, so it gets the same reason as empty text.
  // The other two are objects with a member of the wrong type.
  const Case cases[] = {
      {"", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"buttons": {}})", "\"buttons\" is not a list"},
      {R"({"categorySettings": {"bgSound": 1}})", "\"bgSound\" is not a text"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(GameButtons::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(GameButtonsParse, ABadEntryIsSkippedWithItsReasonAndTheRestOfTheListKept) {
  struct Case {
    const char* badEntry;
    const char* reason;
  };
  const Case cases[] = {
      {"3", "entry 1: not an object"},
      {R"({"title": 7})", "entry 1: \"title\" is not a text"},
      {R"({"title": "b", "gameId": ["gid2"]})", "entry 1: \"gameId\" is not a text"},
      {R"({"title": "b", "difficultyRating": 256})", "entry 1: \"difficultyRating\""},
      {R"({"title": "b", "difficultyRating": -1})", "entry 1: \"difficultyRating\""},
      {R"({"title": "b", "difficultyRating": 2.5})", "entry 1: \"difficultyRating\""},
  };
  for (const auto& c : cases) {
    // The bad entry sits between two good ones, so its zero-based index is 1 and the test shows
    // that parsing carries on after it.
    std::string text = std::string(R"({"buttons": [{"title": "a"}, )") + c.badEntry + R"(, {"title": "c"}]})";
    std::string error;
    auto list = GameButtons::Parse(text, error);
    ASSERT_TRUE(list) << text << " gave: " << error;
    EXPECT_EQ(Titles(list->buttons), (std::vector<std::string>{"a", "c"})) << text;
    ASSERT_EQ(list->skipped.size(), 1u) << text;
    EXPECT_NE(list->skipped[0].find(c.reason), std::string::npos) << text << " gave: " << list->skipped[0];
  }
}

TEST(GameButtonsParse, AnEmptyListAndMissingFieldsAreFine) {
  std::string error;
  auto empty = GameButtons::Parse(
      R"({"categorySettings": {"bgSound": "x", "categorySound": ""}, "buttons": []})", error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->buttons.empty());
  // "categorySettings" is absent here as well, and the list must still parse.
  auto sparse = GameButtons::Parse(R"({"buttons": [{"title": "Only a title"}]})", error);
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->buttons[0].prefabName, "");
  EXPECT_EQ(sparse->buttons[0].difficultyRating, 0);
}

}  // namespace
}  // namespace Zentaly
