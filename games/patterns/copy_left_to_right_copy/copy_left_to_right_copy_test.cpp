/*
 * Runs the shared copy-picture play-through once for each of three list entries, each with its own
 * five pictures and backdrop.
 */
#include "games/patterns/copy_left_to_right_copy/copy_left_to_right_copy.h"

#include <gtest/gtest.h>

#include "games/patterns/common/copy_picture_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace CopyTesting;  // NOLINT: the copy games' fixture

class CopyLeftToRightCopyTest : public CopyPictureTest, public ::testing::WithParamInterface<Entry> {};

// Each entry plays the pictures of its own set on its own backdrop.
TEST_P(CopyLeftToRightCopyTest, ColoursThreePicturesOfItsSetFromItsListEntry) { PlayEntry(GetParam()); }

// The picture and backdrop names repeat those in this game's template, in the same order: the
// entry with 1 pairs the Rocket set with the sea backdrop. A picture or backdrop renamed or moved
// there must change here too.
INSTANTIATE_TEST_SUITE_P(
    Entries, CopyLeftToRightCopyTest,
    ::testing::Values(
        Entry{"CopyPattern1", "CopyLeftToRightCopy", 0, {"Flower", "Tree", "Mushroom", "Butterfly", "Ladybird"},
              "copy-backdrop-garden", "copy_pattern_1"},
        Entry{"CopyPattern2", "CopyLeftToRightCopy", 1, {"Rocket", "Boat", "Robot", "Balloon", "Drum"},
              "copy-backdrop-sea", "copy_pattern_2"},
        Entry{"CopyPattern3", "CopyLeftToRightCopy", 2, {"IceCream", "Cupcake", "Lollipop", "Apple", "Juice"},
              "copy-backdrop-party", "copy_pattern_3"}),
    [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
