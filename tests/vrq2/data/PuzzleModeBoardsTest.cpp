/*
 * Puts small images in place of the level pictures and checks which pieces Initialize reads from
 * them. One pixel stands for one cell, so an image must be 9 by 9. SetImage has to come before
 * Initialize, which reads the images.
 */
#include "vrq2/data/PuzzleModeBoards.h"

#include "vrq2/BoardTest.h"

namespace brisel {
namespace {

using PuzzleModeBoardsTest = BoardTest;

void SetImage(int level, platform::Size size, std::vector<platform::Argb> pixels) {
    // The given pixels come first in reading order, and the rest of the image becomes white, which
    // stands for no piece.
    pixels.resize(static_cast<std::size_t>(size.width) * size.height, 0xFFFFFFFF);
    GameAssetStore::blockerLocations[level] = std::make_shared<platform::PixelBuffer>(size, std::move(pixels));
}

TEST_F(PuzzleModeBoardsTest, DecodesThePaletteInReadingOrderAndIgnoresOtherColors) {
    constexpr platform::Argb WHITE = 0xFFFFFFFF;
    constexpr platform::Argb NEARLY_RED = 0xFFFE0000;
    // The tenth pixel starts row 1. NEARLY_RED is one step off and gives nothing, while the half
    // transparent green still counts.
    SetImage(4, {9, 9},
             {NEARLY_RED, 0xFFFF0000, WHITE, 0xFF0000FF, 0xFFFFFF00, WHITE, WHITE, WHITE, 0xFF000000, 0x8000FF00});
    PuzzleModeBoards::Initialize();

    ASSERT_EQ(PuzzleModeBoards::Boards().size(), AppRegistry::NUM_LEVELS);
    EXPECT_EQ(PuzzleModeBoards::Boards()[0], Layout{});
    EXPECT_EQ(PuzzleModeBoards::Boards()[4], (Layout{{0, 1, true, false, 0},
                                                     {0, 3, false, true, 2},
                                                     {0, 4, false, true, 3},
                                                     {0, 8, false, false, 0},
                                                     {1, 0, false, true, 1}}));
}

TEST_F(PuzzleModeBoardsTest, AnImageOfAnotherSizeStopsTheGameAndIsNamed) {
    // One size is too wide and the other too short, so both dimensions are tested.
    for (const platform::Size size : {platform::Size{10, 9}, platform::Size{9, 8}}) {
        // Levels count from 0 here but from 1 in the file names, so level 11 is reported as 012.
        SetImage(11, size, {});
        EXPECT_THAT(PuzzleModeBoards::Initialize,
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("level_012.png")));
    }
}

} // namespace
} // namespace brisel
