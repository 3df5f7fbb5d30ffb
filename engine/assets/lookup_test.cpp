#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/location.h"

namespace engine {
namespace {

std::vector<ResourceLocation> Locations(std::vector<std::string> ids) {
  std::vector<ResourceLocation> out;
  for (auto& id : ids) {
    ResourceLocation loc;
    loc.id = id;
    loc.address = id;
    loc.file = id + ".png";
    out.push_back(loc);
  }
  return out;
}

struct LookupCase {
  std::vector<std::string> ids;  // in catalogue order
  std::string name;
  std::string expected;  // empty: no match
};

class FindByNameTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindByNameTest, PrefersTheExactStemOverAContainingId) {
  const LookupCase& c = GetParam();
  auto list = Locations(c.ids);
  const ResourceLocation* found = FindByName(list, c.name);
  if (c.expected.empty()) {
    EXPECT_EQ(found, nullptr) << "found " << found->id;
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindByNameTest,
    ::testing::Values(
        // A mere substring listed first must not win over the exact picture.
        LookupCase{{"AllImages/dollhouse", "AllImages/doll"}, "doll", "AllImages/doll"},
        LookupCase{{"AllImages/Alphabets/Capital_Letters_10", "AllImages/Alphabets/Capital_Letters_1"},
                   "Capital_Letters_1",
                   "AllImages/Alphabets/Capital_Letters_1"},
        LookupCase{{"AllImages/Numbers/Number_10", "AllImages/Numbers/Number_1"},
                   "AllImages/Numbers/Number_1",
                   "AllImages/Numbers/Number_1"},
        // The exact case wins over a case-insensitive stem, which wins over "contains".
        LookupCase{{"AllImages/Doll", "AllImages/doll"}, "doll", "AllImages/doll"},
        LookupCase{{"AllImages/dollhouse", "AllImages/Doll"}, "doll", "AllImages/Doll"},
        // Callers may pass the file's extension; the id has none.
        LookupCase{{"CategoryButtons/Animals_big", "CategoryButtons/Animals"},
                   "CategoryButtons/Animals.png",
                   "CategoryButtons/Animals"},
        // A folder in the name must match whole segments for the exact rule...
        LookupCase{
            {"AllImages/RealImages/fruits/apple", "AllImages/apple"}, "AllImages/apple", "AllImages/apple"},
        // ...and otherwise "contains" picks the first in catalogue order.
        LookupCase{{"Audios/Instructions/Find_the_doll_Nubo", "Audios/Instructions/Find_the_dolls_Nubo"},
                   "Find_the_do",
                   "Audios/Instructions/Find_the_doll_Nubo"},
        LookupCase{{"AllImages/apple", "Images/apple"}, "Images/app", "AllImages/apple"},
        LookupCase{{"Json/GameButtons_Matching"}, "GameButtons_", "Json/GameButtons_Matching"},
        // "contains" stays case-sensitive, as the content names are written.
        LookupCase{{"AllImages/dollhouse"}, "DOLL", ""}, LookupCase{{"AllImages/doll"}, "", ""},
        LookupCase{{"AllImages/doll"}, "teddy", ""}));

TEST(PathStemTest, DropsFoldersAndTheExtension) {
  EXPECT_EQ(PathStem("AllImages/Alphabets/Capital_Letters_1"), "Capital_Letters_1");
  EXPECT_EQ(PathStem("CategoryButtons/Animals.png"), "Animals");
  EXPECT_EQ(PathStem("apple"), "apple");
  EXPECT_EQ(PathStem("Folder.v2/apple"), "apple");
}

}  // namespace
}  // namespace engine
