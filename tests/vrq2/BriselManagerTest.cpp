/*
 * Checks what surrounds the board in a running level: the score and move texts, the banners, the
 * pause and the retry. Banners are raised by playing moves or by sending their event straight to
 * the stage, and are then found by their words. Positions and fading are measured on the live
 * display objects, so several tests keep a pointer or reference to a banner across frames, a pause
 * or its removal.
 */
#include "vrq2/GameStateFixture.h"

#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "vrq2/events/GameEvents.h"

namespace brisel {
namespace {

using testing::IsSupersetOf;

using GameScreen = GameStateFixture;

TEST_F(GameScreen, TheHudShowsATargetOnScoreLevelsOnly) {
    Play(0);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"LEVEL 1", "TARGET:", "6000", "CURRENT:", "0"}));
    const platform::Rect panel = game.Pictures(GameAssetStore::game_score_area).at(0)->StageBounds();
    const double rightEdge = GameRegistry::ScoreText->StageBounds().Right();
    EXPECT_NEAR(game.FindText("6000")->StageBounds().Right(), rightEdge, 0.01);
    EXPECT_LT(rightEdge, panel.Right());

    PlaySmallMatch();
    EXPECT_EQ(GameRegistry::ScoreText->Text(), std::to_string(Score()));
    // A longer number has to grow to the left, in line with the target above it.
    EXPECT_NEAR(GameRegistry::ScoreText->StageBounds().Right(), rightEdge, 0.01);

    LeaveLevel();
    Play(7);
    // The match is exact, so a leftover "TARGET:" or "CURRENT:" on this level without a score goal
    // would fail it.
    EXPECT_THAT(game.Texts(),
                testing::UnorderedElementsAre("LEVEL 8", "0", "MOVES LEFT:", "30", "x0", "x0", "x0", "x0"));
    EXPECT_EQ(GameRegistry::ScoreText->Format().size, 45);
}

TEST_F(GameScreen, TheLastThreeMovesAreAnnounced) {
    Play(MOVES_LEVEL);
    Clock().SetTimeRemaining(5);
    // Each match takes one move from the 5, so the rounds leave 4, 3, 2, 1 and 0; only 3, 2 and 1
    // are announced.
    for (const std::string_view expected : {"", "3 MOVES LEFT", "2 MOVES LEFT", "LAST MOVE", ""}) {
        StartSmallMatch();
        const platform::TextField& foremost = *game.TextFields().back();
        // Size 85 tells a banner from the other texts, which may be foremost when no banner is up.
        EXPECT_EQ(foremost.Format().size == 85 ? foremost.Text() : "", expected);
        board::Settle(game);
        game.Wait(1.5);
    }
}

TEST_F(GameScreen, ANewBannerReplacesTheOldOneAndFadesEvenInAPause) {
    Play(MOVES_LEVEL);
    Clock().SetTimeRemaining(2);
    game.Wait(1);
    Global::StageRef->DispatchEvent(GameEvents::STUCK_BOARD);
    EXPECT_FALSE(game.ShowsText("2 MOVES LEFT"));
    const platform::TextField* banner = game.FindText("NO MOVES");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->alpha, 1);
    // The banner sits in the middle of a 640 by 960 screen.
    EXPECT_NEAR(banner->StageBounds().Center().x, 320, 0.01);
    EXPECT_NEAR(banner->StageBounds().Center().y, 480, 0.01);

    TapPause();
    // Fading runs on through the pause: half gone after 43 frames, off the stage after 91. The
    // text field must outlive its removal, as its parent is read below.
    game.Frames(43);
    EXPECT_NEAR(banner->alpha, 0.5, 0.01);
    game.Frames(48);
    EXPECT_EQ(banner->Parent(), nullptr);
}

TEST_F(GameScreen, ABannersOutlineStandsFadesAndLeavesWithIt) {
    Play(MOVES_LEVEL);
    Global::StageRef->DispatchEvent(GameEvents::MOVE_HELP);
    const auto& banner = dynamic_cast<const MobileText&>(*game.FindText("40 MOVES LEFT"));
    const MobileTextOutline& outline = *banner.Outline();
    EXPECT_EQ(outline.Parent(), banner.Parent());
    EXPECT_NEAR(outline.StageBounds().Center().x, 320, 1);
    EXPECT_NEAR(outline.StageBounds().Center().y, 480, 1);

    game.Wait(1.5);
    EXPECT_NEAR(outline.alpha, 0.5, 0.02);
    game.Wait(1);
    EXPECT_EQ(outline.Parent(), nullptr);

    Global::StageRef->DispatchEvent(GameEvents::STUCK_BOARD);
    // The reference still names the outline of the first banner, so the same object is shown again
    // and must get its full alpha back.
    EXPECT_EQ(outline.alpha, 1);
}

TEST_F(GameScreen, ABannerStealsNoMove) {
    Play(MOVES_LEVEL);
    board::Set({".........", ".........", ".........", ".........", "..RR.R...", ".........", ".........", ".........",
                "........."});
    Global::StageRef->DispatchEvent(GameEvents::MOVE_HELP);
    // Confirms that the banner covers the piece about to be dragged; otherwise the swap would
    // prove nothing about touches passing through.
    ASSERT_TRUE(game.FindText("40 MOVES LEFT")->HitTestPoint(board::CenterOf({4, 5})));
    board::Swap(game, {4, 5}, {4, 4});
    EXPECT_EQ(Score(), 150);
}

TEST_F(GameScreen, ThePauseButtonWaitsForTheBoardAndForTutorials) {
    GameRegistry::SpacePlayed = false;
    // Play() would wait until the board takes a move, which is too late for the first check, made
    // while the pieces fall.
    menus::OpenLevel(game, 1);
    TapPause();
    EXPECT_FALSE(PauseShown()) << "pieces are falling";
    menus::AwaitBoard(game);
    TapPause();
    EXPECT_FALSE(PauseShown()) << "the meteor help is up";
    game.Tap(board::CenterOf({5, 3}));
    TapPause();
    EXPECT_TRUE(PauseShown());
}

TEST_F(GameScreen, APauseHoldsTheClockTheEffectsAndTheMusic) {
    Play(TIMED_LEVEL);
    // The floating "150" is still moving after the match, so its height shows whether effects
    // stand still during the pause.
    PlaySmallMatch();
    TapPause();
    const double seconds = Clock().TimeRemaining();
    const double burstY = game.FindText("150")->y;
    game.Wait(5);
    EXPECT_EQ(Clock().TimeRemaining(), seconds);
    EXPECT_EQ(game.FindText("150")->y, burstY);
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));

    menus::TapClose(game);
    game.Wait(1);
    // Six seconds have passed, but the five under the popup do not count.
    EXPECT_NEAR(Clock().TimeRemaining(), seconds - 1, 3 * FRAME);
    EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
}

TEST_F(GameScreen, ARetryStartsAfresh) {
    Play(MOVES_LEVEL);
    // 500 is far below the target of 21500, so the level is lost and the popup offers another try.
    menus::EndLevel(game, 500);
    game.TapPicture(AppAssetStore::popup_results_button_tryAgain);
    menus::AwaitBoard(game);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Clock().TimeRemaining(), 40);
    EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
    TapPause();
    EXPECT_TRUE(PauseShown());
}

class TallGameScreen : public GameStateFixture {
protected:
    // Against 640 by 960 this screen is a third taller but only an eighth wider, so a text scaled
    // by height could run over the sides.
    TallGameScreen() : GameStateFixture({.size = {720, 1280}}) {}
};

TEST_F(TallGameScreen, ALongBannerStaysOnTheScreen) {
    Play(MOVES_LEVEL);
    Global::StageRef->DispatchEvent(GameEvents::MOVE_HELP);
    const platform::Rect banner = game.FindText("40 MOVES LEFT")->StageBounds();
    EXPECT_GT(banner.x, 0);
    EXPECT_LT(banner.Right(), 720);
}

} // namespace
} // namespace brisel
