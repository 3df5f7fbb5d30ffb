/*
 * Exercises the picture provider's name queries against the built-in name table, without loading
 * any sprite. Tests look a returned name up again through ImgOf to check its tags, so parsing and
 * filtering are verified on the same data. The expected counts belong to the table's content:
 * adding or removing a picture name can change them.
 */
#include "core/pictures/data_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/engine.h"

namespace Zentaly::CommonData {
namespace {

class PictureQueries : public ::testing::Test {
 protected:
  engine::Engine e;
  DataProvider& p = DataProvider::GetInstance();
  // Query results are shuffled, so a fixed seed makes every run see the same order and the same
  // random picks.
  void SetUp() override { engine::Random::Seed(3); }

  // Needs the full, exact name. An unknown one throws, so a mistyped name fails the test instead
  // of comparing against empty tags.
  static const Core::Img& ImgOf(const std::string& name) {
    for (auto& i : DataProvider::allImages())
      if (i.name() == name) return i;
    throw std::runtime_error("no picture " + name);
  }
};

TEST_F(PictureQueries, TagsAreReadFieldByField) {
  EXPECT_EQ(DataProvider::allImages().size(), 329u);
  // Fields count by position, not by meaning: in this name "yellow" sits in the variant place and
  // "1" in the colour place, so the colour tag is "1".
  EXPECT_EQ(ImgOf("2DShapes_star_yellow_1_star_#").Values("color"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ImgOf("domestic$birds_chicken_1_#_#_#").Values("category"),
            (std::vector<std::string>{"domestic", "birds"}));
  EXPECT_EQ(ImgOf("air_hot-air-balloon_2_#_#_fly$ride").Values("function"),
            (std::vector<std::string>{"fly", "ride"}));
  auto& colours = DataProvider::imageTypes().at("color");
  EXPECT_EQ(colours.size(), 11u);
  EXPECT_NE(std::find(colours.begin(), colours.end(), "voilet"), colours.end());
  EXPECT_EQ(DataProvider::imageTypes().at("img_name").size(), 329u);
}

TEST_F(PictureQueries, CategoryCountsAndStrictMode) {
  auto five = p.GetImageNamesByCategory(5, "fruits", false, false);
  EXPECT_EQ(five.size(), 5u);
  EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), 5u);
  // The count is an upper limit: asking for 100 yields just the 17 fruits there are.
  EXPECT_EQ(p.GetImageNamesByCategory(100, "fruits", false, false).size(), 17u);
  EXPECT_TRUE(p.GetImageNamesByCategory(0, "fruits", false, false).empty());
  EXPECT_GT(p.GetImageNamesByCategory(100, "vehicles", false, false).size(), 40u);
  EXPECT_TRUE(p.GetImageNamesByCategory(100, "vehicles", true, false).empty());
}

TEST_F(PictureQueries, RemoveDuplicatesKeepsFirstDrawingsOnly) {
  auto shapes = p.GetImageNamesByCategory(100, "2DShapes", false, true);
  // Its variant field reads "yellow" rather than "1", so this star does not count as a first
  // drawing and drops out.
  EXPECT_EQ(std::count(shapes.begin(), shapes.end(), "2DShapes_star_yellow_1_star_#"), 0);
  auto birds = p.GetImageNamesByCategory(100, "birds", false, true);
  EXPECT_EQ(std::count(birds.begin(), birds.end(), "birds_owl_2_brown_#_fly"), 0);
  EXPECT_EQ(std::count(birds.begin(), birds.end(), "birds_owl_1_brown_#_fly"), 1);
}

TEST_F(PictureQueries, SeveralFiltersIntersect) {
  // With this query a count of 0 means no limit and returns all five matches, while
  // GetImageNamesByCategory gives an empty list for 0.
  auto red = p.GetImageNames(0, "fruits", "", "red", "", "", false);
  std::set<std::string> got(red.begin(), red.end());
  EXPECT_EQ(got, (std::set<std::string>{"fruits_apple_2_red_#_eat", "fruits_cherry_1_red_#_eat",
                                        "fruits_pomegranate_1_red_#_eat", "fruits_strawberry_1_red_#_eat",
                                        "fruits_strawberry_2_red_#_eat"}));
  EXPECT_TRUE(p.GetImageNames(5, "", "", "", "", "", false).empty());
}

TEST_F(PictureQueries, AnEmptyColourIsOneRandomColour) {
  auto names = p.GetImageNamesByColor(100, "", false, false);
  ASSERT_FALSE(names.empty());
  // Which colour gets picked is not known beforehand, so the first name supplies it and the rest
  // must agree.
  std::string colour = ImgOf(names[0]).Values("color")[0];
  for (auto& n : names) EXPECT_EQ(ImgOf(n).Values("color")[0], colour);
}

}  // namespace
}  // namespace Zentaly::CommonData
