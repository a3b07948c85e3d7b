/*
 * Plays levels to their end and checks the results popup: the best score in the database, the
 * stars in their files, the buttons and the exchange with the game service. Finish() goes from the
 * title to the popup's first frame, when new stars have yet to fly in, and LeaveToTitle() waits
 * for the results to settle before it taps. The service answers when a test calls AnswerAll(),
 * which lets a test close the popup between a request and its answer.
 */
#include "appstructure/popups/ResultsPopup.h"

#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Leaderboards.h"
#include "platform/storage/Database.h"
#include "support/MenuFixture.h"
#include "vrq2/data/GameAssetStore.h"

#include <algorithm>

namespace brisel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

struct ResultsPopupTest : MenuFixture {
    /// From the title to the first frame of the results.
    void Finish(int level, std::uint32_t score) {
        menus::OpenLevel(game, level);
        menus::EndLevel(game, score);
        menus::OpenChests(game);
        ASSERT_TRUE(game.WaitUntil([] { return Popups().Results().IsActive(); }));
    }

    void LeaveToTitle() {
        menus::AwaitResults(game);
        game.TapPicture(Assets::popup_results_button_goToMenu);
    }

    /// The popup's texts are the foremost three: the score, the best and the info.
    std::vector<std::string> Scores() {
        const std::vector<std::string> texts = game.Texts();
        return {texts.end() - 3, texts.end() - 1};
    }

    std::string Info() {
        std::string info = game.Texts().back();
        // The info is broken into lines to fit the popup; joining them lets the tests compare
        // whole sentences.
        std::ranges::replace(info, '\n', ' ');
        return info;
    }

    // A star not yet earned is drawn with the border picture, so two borders mean 3 - 2 = 1 filled
    // star.
    int FilledStars() { return 3 - static_cast<int>(game.Pictures(Assets::popup_results_star_border).size()); }

    platform::Database OpenDatabase() { return platform::Database(files.Path() + "/highScores.db"); }

    std::vector<std::string> StoredScores() {
        const auto rows = OpenDatabase().Execute("SELECT round || ': ' || score AS text FROM high_scores");
        std::vector<std::string> stored;
        for (const platform::SqlRow& row : rows.value()) {
            stored.push_back(row.Text("text").value());
        }
        return stored;
    }
};

TEST_F(ResultsPopupTest, KeepsOneBestScoreForEachLevel) {
    Start();
    // 400 must leave the best of 500 alone and 501 must replace it, while the play of level 3 in
    // between must not touch the best of level 0.
    const std::tuple<int, int, std::string> plays[]{{0, 500, "500"}, {3, 900, "900"}, {0, 400, "500"}, {0, 501, "501"}};
    for (const auto& [level, score, best] : plays) {
        Finish(level, score);
        EXPECT_THAT(Scores(), ElementsAre(std::to_string(score), best));
        LeaveToTitle();
    }
    EXPECT_THAT(StoredScores(), ElementsAre("0: 501", "3: 900"));
}

TEST_F(ResultsPopupTest, OpensWithTheScoreAsTheBestWhenTheDatabaseFails) {
    Start();
    Finish(0, 900);
    LeaveToTitle();
    ASSERT_TRUE(OpenDatabase().Execute("DROP TABLE high_scores"));

    Finish(0, 700);

    // The 900 of the first play went with the table, so the popup falls back on the score just
    // made instead of showing an old best or staying shut.
    EXPECT_THAT(Scores(), ElementsAre("700", "700"));
}

TEST_F(ResultsPopupTest, StarsTakeAScoreAboveTheirThresholdAndAreNeverLost) {
    Start();
    struct Play {
        int level;
        std::uint32_t score;
        int stars;
    };
    // On level 0 the first star comes at 6000 itself, while the second and third need more than
    // 7500 and 9900. The plays sit on both sides of each step.
    const Play plays[]{
        {0, 5999, 0}, {0, 6000, 1}, {0, 7500, 1}, {0, 7501, 2},
        {0, 9900, 2}, {0, 9901, 3}, {0, 100, 3}, // a worse result
        {1, 8001, 2},                            // lost, since the meteors still stand
    };
    for (const auto& [level, score, stars] : plays) {
        Finish(level, score);
        EXPECT_EQ(AppRegistry::starsEarned[level], stars) << score;
        menus::AwaitResults(game);
        EXPECT_EQ(FilledStars(), stars) << score;
        // Success depends on this play alone, not on the stars kept: the 100 on level 0 still
        // shows three stars but no success, and the lost play on level 1 shows none despite its
        // two stars.
        EXPECT_EQ(game.ShowsPicture(Assets::popup_results_success), level == 0 && score >= 6000) << score;
        LeaveToTitle();
    }
}

TEST_F(ResultsPopupTest, NewStarsFlyInOneByOneWhileTheButtonsWait) {
    files.Write("stars0.vrq2", "1");
    Start();
    Finish(0, 9901);
    // The file holds all three stars in the popup's first frame, before any has landed, so the
    // saved count does not depend on the flights.
    EXPECT_EQ(game.SavedFile("stars0.vrq2"), "3");

    for (const int stars : {1, 2}) {
        // All three taps must do nothing during a flight; the popup stays open.
        game.TapPicture(Assets::popup_results_button_goToMenu);
        game.TapPicture(Assets::popup_results_button_nextLevel);
        menus::TapClose(game);
        ASSERT_TRUE(Popups().Results().IsActive());
        // A flight takes 0.925 seconds, which is 56 frames; the taps took six.
        game.Frames(47);
        EXPECT_EQ(FilledStars(), stars);
        EXPECT_NEAR(BoundsOf(Assets::popup_results_star_filled).Center().x,
                    game.Pictures(Assets::popup_results_star_border).front()->StageBounds().Center().x, 1);
        // Six frames of taps and 47 more make 53, three short of landing, when the flying star is
        // already within one unit of its border. These last three bring it home, and the filled
        // count goes up by one.
        game.Frames(3);
        EXPECT_EQ(FilledStars(), stars + 1);
    }

    menus::TapClose(game);
    EXPECT_TRUE(AtTitle());
}

TEST_F(ResultsPopupTest, NextOpensTheFollowingLevelsCard) {
    Start();
    Finish(6, 7500);
    menus::AwaitResults(game);

    game.TapPicture(Assets::popup_results_button_nextLevel);

    EXPECT_FALSE(Popups().Results().IsActive());
    EXPECT_TRUE(game.ShowsText("Clear all meteors\nin 30 moves!"));
    EXPECT_EQ(CurrentPlayer().CurrentMode, GameMode::SPACE);
}

TEST_F(ResultsPopupTest, TryAgainRestartsTheLevelAtOnce) {
    Start();
    Finish(3, 100);
    EXPECT_TRUE(game.Sounds().IsPlaying(Assets::music_gameTheme));

    // A score of 100 brings no new stars, so no flight holds the buttons back and the tap needs no
    // wait.
    game.TapPicture(Assets::popup_results_button_tryAgain);

    EXPECT_FALSE(game.ShowsPicture(Assets::popup_frame_midOpaque));
    EXPECT_EQ(CurrentPlayer().CurrentLevel, 3);
    EXPECT_EQ(CurrentPlayer().LevelScore, 0);
    EXPECT_FALSE(game.Sounds().IsPlaying(Assets::music_gameTheme));
    EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
}

TEST_F(ResultsPopupTest, AfterTheLastLevelThereIsNoNext) {
    Start();
    // Levels are numbered from 0, so 95 is the last of the 96.
    Finish(95, 99999);
    menus::AwaitResults(game);

    game.TapPicture(Assets::popup_results_button_nextLevel);

    EXPECT_TRUE(Popups().Results().IsActive());
    EXPECT_EQ(game.Pictures(Assets::popup_results_button_nextLevel).at(0)->Parent()->alpha, 0.3);
}

TEST_F(ResultsPopupTest, SigningInSendsTheScoreAndTheInfoFollowsTheAnswers) {
    Start();
    Finish(3, 700);
    EXPECT_EQ(Info(), "Sign in to Google+ to submit your score and achievements to Google+!");

    game.TapPicture(Assets::googleGames_button_signIn);
    // This answers only the sign-in. The score goes out as a result of it and waits for the next
    // AnswerAll().
    service.AnswerAll();
    EXPECT_EQ(Info(), "Saving score and achievements to Google+ ...");
    EXPECT_THAT(service.AnswerAll(), Contains("score " + std::string(Leaderboards::GetLeaderboardID(3)) + " 700"));
    EXPECT_EQ(Info(), "Score and achievements saved to Google+!");
    EXPECT_EQ(game.SavedFile("score"), "700");

    game.TapPicture(Assets::popup_results_button_tryAgain);
    menus::EndLevel(game, 800);
    // Passing false makes the requests fail, and the info must then mention the errors.
    service.AnswerAll(false);
    EXPECT_EQ(Info(), "Score and achievements saved to Google+! Some errors occurred during save.");
}

TEST_F(ResultsPopupTest, TheSyncCountsTheStarsOfTheLevelJustWon) {
    files.Write("stars3.vrq2", "2");
    service.signedIn = true;
    Start();
    Finish(0, 6000);

    // The two stars on file make level 3 a won level, and level 0 has just become the second,
    // which gives the 2. A sync that ran before the new star was counted would send 1.
    EXPECT_THAT(service.AnswerAll(), Contains("increment " + std::string(Achievements::LEVELS_1) + " 2"));
    EXPECT_EQ(game.SavedFile("levels1"), "0.5");
}

TEST_F(ResultsPopupTest, ASignInAfterClosingSendsNoScore) {
    Start();
    Finish(0, 6000);
    menus::AwaitResults(game);
    game.TapPicture(Assets::googleGames_button_signIn);
    // The popup closes while the sign-in is still unanswered.
    game.TapPicture(Assets::popup_results_button_nextLevel);

    EXPECT_THAT(service.AnswerAll(), ElementsAre("sign in"));
    // Gives anything set off by the late answer a frame in which to send its requests; without it
    // the next check could pass too early.
    game.Frames();

    EXPECT_THAT(service.AnswerAll(), Not(Contains(StartsWith("score"))));
}

TEST_F(ResultsPopupTest, ASyncThatEndsAfterClosingDoesNotSpeakForTheNextResult) {
    service.signedIn = true;
    Start();
    Finish(0, 100);
    game.TapPicture(Assets::popup_results_button_tryAgain);
    // The sync of the first result is still unanswered here. Signing out makes the second result
    // show the request to sign in, which the late answers must not overwrite.
    service.signedIn = false;
    menus::EndLevel(game, 200);

    service.AnswerAll();

    EXPECT_THAT(Info(), StartsWith("Sign in to"));
}

} // namespace
} // namespace brisel
