/*
 * Checks the card shown before a level: its goal and star scores, what closing it returns to, and
 * its layout on three stage sizes. Most cards are reached through the map as a player would reach
 * them; the layout test chooses the levels directly so that it can go through them all. Texts and
 * bounds are read from what is on the stage.
 */
#include "appstructure/popups/LevelPreviewPopup.h"

#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/util/LevelChoice.h"
#include "support/MenuFixture.h"

namespace brisel {
namespace {

using LevelPreviewPopupTest = MenuFixture;

TEST_F(LevelPreviewPopupTest, StatesTheGoalTheLimitAndTheStarScores) {
    Start();
    menus::UnlockAllLevels();
    menus::OpenMap(game);

    // Levels count from 0. The scores are the one-star target times 1, 1.25 and 1.65, without
    // fractions: level 90 turns 8750 into 10937 and 14437. The goal can differ from the first of
    // them, as 8000 and 7000 do in level 53.
    const std::pair<int, std::vector<std::string>> cards[]{
        {0, {"Score 6000 points\nin 60 seconds!", "6000", "7500", "9900"}},
        {2, {"Clear 1 heart\nin 60 seconds!", "6800", "8500", "11220"}},
        {20, {"Clear all meteors\nin 60 seconds!", "11000", "13750", "18150"}},
        {53, {"Score 8000 points\nin 25 moves!", "7000", "8750", "11550"}},
        {90, {"Clear 3 hearts\nin 15 moves!", "8750", "10937", "14437"}},
    };
    for (const auto& [level, texts] : cards) {
        menus::TapTile(game, level);
        // Compares all texts on show, in order, so it also fails if the map's own texts stay
        // visible behind the card.
        EXPECT_EQ(game.Texts(), texts);
        menus::TapClose(game);
    }
}

TEST_F(LevelPreviewPopupTest, TheAreaAroundTheCloseButtonClosesToo) {
    Start();
    menus::OpenCard(game, 0);
    const platform::Rect button = BoundsOf(Assets::popup_common_button_closeUp);

    // Five pixels left of the button's picture. Closing must also clear ShowPreview and bring the
    // map back.
    game.Tap(platform::Point{button.x - 5, button.Center().y});

    EXPECT_FALSE(Popups().LevelPreview().IsActive());
    EXPECT_FALSE(AppRegistry::ShowPreview);
    EXPECT_TRUE(Popups().LevelSelect().IsActive());
}

TEST_F(LevelPreviewPopupTest, ClosedOverAFinishedLevelItLeavesTheMapInFrontOfTheWholeTitle) {
    Start();
    menus::OpenLevel(game, 0);
    menus::EndLevel(game, 6000);
    menus::AwaitResults(game);
    game.TapPicture(Assets::popup_results_button_nextLevel);

    menus::TapClose(game);
    menus::AwaitTitle(game);
    // The options button is there but lies behind the map, so this tap must not open the rollout.
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);

    EXPECT_TRUE(AtTitle());
    EXPECT_FALSE(game.ShowsPicture(Assets::rollout_options_button_soundOn)) << "the map swallows the touch";
    // A page has 16 tiles; two are open, so finishing level 0 has unlocked the next level.
    EXPECT_EQ(game.Pictures(Assets::levelIcon_locked).size(), 14);
    EXPECT_TRUE(game.ShowsText("x1"));
}

struct LevelCardLayoutTest : MenuFixture, testing::WithParamInterface<platform::Size> {
    LevelCardLayoutTest() : MenuFixture(GetParam()) {}
};

TEST_P(LevelCardLayoutTest, EveryLevelsCardFitsItsFrameWithoutOverlaps) {
    Start();
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        SCOPED_TRACE(level);
        ChooseLevel(level);
        const platform::Rect frame = BoundsOf(Assets::popup_frame_midOpaque);
        // The goal comes first and the three-star score last, the order the first test states.
        const auto texts = game.TextFields();
        const platform::Rect goal = texts.front()->StageBounds();
        const platform::Rect lastStar = BoundsOf(Assets::popup_results_star_filled);
        const platform::Rect play = BoundsOf(Assets::popup_powerUpSelect_button_play);

        EXPECT_NEAR(goal.width, 0.9 * frame.width, 1);
        EXPECT_NEAR(goal.y, frame.y + goal.height / 10, 1);
        EXPECT_LE(goal.Bottom(), game.Pictures(Assets::popup_results_star_filled).front()->StageBounds().y);
        EXPECT_LE(lastStar.Right(), texts.back()->StageBounds().x);
        EXPECT_LE(lastStar.Bottom(), play.y);
        EXPECT_LT(play.Bottom(), frame.Bottom());
        // The card is taken down before the next round chooses its level, so that each round
        // measures one card.
        Popups().LevelPreview().RemoveFromDisplayList();
    }
}

INSTANTIATE_TEST_SUITE_P(, LevelCardLayoutTest,
                         testing::Values(platform::Size{640, 960}, platform::Size{768, 1024},
                                         platform::Size{720, 1280}));

} // namespace
} // namespace brisel
