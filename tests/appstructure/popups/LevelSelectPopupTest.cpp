/*
 * Checks the level map: which levels a save file opens, what the tiles show, how pages turn and
 * what a tap on a tile does. The map has six pages of 16 tiles, and tile texts are one higher than
 * the level numbers in the code. Save files are written before the start, since the game reads
 * them then, and clicks are counted to tell taps that act from taps that are ignored.
 */
#include "appstructure/popups/LevelSelectPopup.h"

#include "appstructure/misc/Leaderboards.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "support/MenuFixture.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {
namespace {

struct LevelSelectPopupTest : MenuFixture {
    std::size_t Count(std::string_view picture) { return game.Pictures(picture).size(); }
};

// A missing content means that no file is written; unlocked is the number of open levels counted
// from the first.
struct SaveFileCase {
    std::optional<std::string> content;
    int unlocked;
};

struct LevelUnlockTest : MenuFixture, testing::WithParamInterface<SaveFileCase> {};

TEST_P(LevelUnlockTest, SaveFileOpensTheLevelsUpToItsNumberAndAlwaysTheFirst) {
    if (GetParam().content) {
        files.Write("savedata.vrq", *GetParam().content);
    }
    game.Start();

    // Begins with every level locked, so comparing the whole array also shows that nothing beyond
    // the number is open.
    decltype(AppRegistry::LevelsUnlocked) expected{};
    std::fill_n(expected.begin(), GetParam().unlocked, true);
    EXPECT_EQ(AppRegistry::LevelsUnlocked, expected);
}

// The file holds the highest open level, counted from 0: " 12.9\n" is read as 12 and opens 13
// levels. Too large a number opens all 96, a negative or unreadable one just the first.
INSTANTIATE_TEST_SUITE_P(, LevelUnlockTest,
                         testing::ValuesIn(std::vector<SaveFileCase>{
                             {std::nullopt, 1}, {" 12.9\n", 13}, {"4000000000", 96}, {"-3", 1}, {"twelve", 1}}));

TEST_F(LevelSelectPopupTest, TilesShowEachLevelsKindAndProgress) {
    files.Write("savedata.vrq", "2");
    files.Write("stars0.vrq2", "3");
    files.Write("stars1.vrq2", "1");
    Start();
    menus::OpenMap(game);

    EXPECT_TRUE(game.ShowsText("x4"));
    // The saved 2 opens levels 0 to 2, leaving 16 - 3 tiles locked.
    EXPECT_EQ(Count(Assets::levelIcon_locked), 13);
    EXPECT_EQ(Count(Assets::popup_results_star_filled), 4 + 1) << "with the big star";
    // Three open tiles have nine star places, of which 3 + 1 are filled.
    EXPECT_EQ(Count(Assets::popup_results_star_border), 5);
    EXPECT_EQ(Count(Assets::levelIcon_classic), 6);
    EXPECT_EQ(Count(Assets::levelIcon_moves), 7);
    const platform::Point third = game.FindText("3")->StageBounds().Center();
    EXPECT_TRUE(game.Pictures(Assets::levelIcon_puzzle).at(0)->HitTestPoint(third));
}

TEST_F(LevelSelectPopupTest, TheBigStarStandsAtTheFramesCentreWithItsTotalToItsRight) {
    files.Write("stars0.vrq2", "3");
    Start();
    menus::OpenMap(game);

    platform::Rect star;
    // The tiles use the same star picture, so the big star is found as the widest one.
    for (const platform::Image* picture : game.Pictures(Assets::popup_results_star_filled)) {
        if (picture->StageBounds().width > star.width) {
            star = picture->StageBounds();
        }
    }
    const platform::Rect total = game.FindText("x3")->StageBounds();
    EXPECT_NEAR(star.Center().x, BoundsOf(Assets::popup_frame_midOpaque).Center().x, 1);
    EXPECT_GE(total.x, star.Right());
    EXPECT_LT(total.x, star.Right() + star.width / 4);
    EXPECT_NEAR(total.Center().y, star.Center().y, 1);
}

TEST_F(LevelSelectPopupTest, ArrowsTurnThePagesAndTheMapReopensWhereItWas) {
    Start();
    EXPECT_EQ(ClicksOf([&] { menus::OpenMap(game); }), 2) << "the Play button and the page";
    EXPECT_EQ(Count(Assets::popup_levelSelect_arrow), 1);
    const platform::Point next = BoundsOf(Assets::popup_levelSelect_arrow).Center();
    EXPECT_GT(next.x, 320);

    game.Tap(next);
    EXPECT_EQ(Count(Assets::popup_levelSelect_arrow), 2);
    // From the second page, four taps reach the sixth and last. The arrow is gone there, so the
    // other two taps are silent.
    EXPECT_EQ(ClicksOf([&] {
                  for (int tap = 0; tap < 6; ++tap) {
                      game.Tap(next);
                  }
              }),
              4);
    EXPECT_EQ(Count(Assets::popup_levelSelect_arrow), 1);
    EXPECT_TRUE(game.ShowsText("96"));

    // The one arrow left leads back to the fifth page, which begins with 65 and must be the page
    // shown on reopening.
    game.TapPicture(Assets::popup_levelSelect_arrow);
    EXPECT_EQ(ClicksOf([&] { menus::TapClose(game); }), 0);
    menus::OpenMap(game);
    EXPECT_TRUE(game.ShowsText("65"));
}

TEST_F(LevelSelectPopupTest, OnlyAnUnlockedTileChoosesItsLevel) {
    files.Write("savedata.vrq", "7");
    Start();
    menus::OpenMap(game);
    const platform::Rect first = game.Pictures(Assets::levelIcon_base).at(0)->StageBounds();

    EXPECT_EQ(ClicksOf([&] {
                  // Text "9" is level 8, the first locked one after the saved 7. The second tap
                  // lands two pixels beside the first tile.
                  game.TapText("9");
                  game.Tap(platform::Point{first.Right() + 2, first.Center().y});
              }),
              0);
    EXPECT_FALSE(Popups().LevelPreview().IsActive());

    EXPECT_EQ(ClicksOf([&] { game.TapText("8"); }), 1);
    EXPECT_FALSE(Popups().LevelSelect().IsActive());
    EXPECT_TRUE(Popups().LevelPreview().IsActive());
    EXPECT_TRUE(AppRegistry::ShowPreview);
    EXPECT_EQ(CurrentPlayer().CurrentLevel, 7);
    EXPECT_EQ(CurrentPlayer().CurrentMode, GameMode::SPACE);
    EXPECT_EQ(GameRegistry::TimerMode, TimerModes::MOVES);
}

TEST_F(LevelSelectPopupTest, InLeaderboardModeEveryTileShowsItsBoardUntilTheMapCloses) {
    service.signedIn = true;
    Start();
    game.TapPicture(Assets::googleGames_button_leaderboards);
    // No tile is locked in this mode, though the progress has not changed: only the first level
    // still shows its three empty stars.
    EXPECT_EQ(Count(Assets::levelIcon_locked), 0);
    EXPECT_EQ(Count(Assets::popup_results_star_border), 3);

    menus::TapTile(game, 20);
    EXPECT_THAT(service.AnswerAll(),
                testing::ElementsAre("leaderboard " + std::string(Leaderboards::GetLeaderboardID(20))));
    EXPECT_TRUE(Popups().LevelSelect().IsActive());

    menus::TapClose(game);
    menus::OpenMap(game);
    // The map reopens on the second page, where level 20 lies, and with normal progress all 16 of
    // its levels are locked again.
    EXPECT_EQ(Count(Assets::levelIcon_locked), 16);
}

} // namespace
} // namespace brisel
