/*
 * Plays levels to their end and checks what follows: the short wait before the results, the score
 * that wins, the saved progress, the first-play markers and the chest for three stars. The
 * fixture's tests set the clock or the score directly, then read the outcome from static game
 * state and from saved files; a test that goes on to another level closes the results first. The
 * quit test runs two games over one data directory, so that the second shows what the first had
 * stored.
 */
#include "vrq2/GameStateFixture.h"

#include "appstructure/misc/Leaderboards.h"
#include "platform/storage/FileStore.h"
#include "support/DataDirectory.h"
#include "support/EarlierRun.h"
#include "support/SavedData.h"
#include "support/ScriptedServices.h"
#include "vrq2/data/FirstPlay.h"

namespace brisel {
namespace {

class LevelEnd : public GameStateFixture {
protected:
    void CloseResults() {
        menus::AwaitResults(game);
        game.TapPicture(AppAssetStore::popup_results_button_goToMenu);
    }

    // The names come back in the order of this list, not in the order of saving, so an expected
    // list must be built in the same order. A file that was not saved reads as nullopt and is left
    // out.
    std::vector<std::string_view> Markers() {
        std::vector<std::string_view> markers;
        for (const std::string_view name : {"cp.vrq", "sp.vrq", "pp.vrq", "mm.vrq", "ph.vrq"}) {
            if (game.SavedFile(name) == "") {
                markers.push_back(name);
            }
        }
        return markers;
    }
};

TEST_F(LevelEnd, TheResultsFollowTheClockByAFifthOfASecond) {
    Play(0);
    ASSERT_TRUE(game.WaitUntil([] { return Clock().Complete(); }, 61));
    EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
    game.Frames();
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
    EXPECT_EQ(game.Sounds().TimesPlayed(AppAssetStore::sound_audioEnable), 1);
    // These 12 frames last 0.2 seconds at 60 frames a second and the results are still hidden;
    // with 2 more, about 0.23 seconds, they are up.
    game.Frames(12);
    EXPECT_FALSE(ResultsShown());
    game.Frames(2);
    EXPECT_TRUE(ResultsShown());
}

TEST_F(LevelEnd, ExactlyTheTargetWinsAndUnlocksTheNextLevel) {
    Play(10);
    menus::EndLevel(game, 7999);
    EXPECT_FALSE(ResultsPopup::Successful);
    EXPECT_EQ(game.SavedFile("savedata.vrq"), "10");
    CloseResults();

    Play(10);
    menus::EndLevel(game, 8000);
    EXPECT_TRUE(ResultsPopup::Successful);
    EXPECT_EQ(game.SavedFile("savedata.vrq"), "11");
    CloseResults();

    Play(0);
    menus::EndLevel(game, 6000);
    EXPECT_EQ(game.SavedFile("savedata.vrq"), "11") << "replaying an early level loses nothing";
}

// A win elsewhere saves the level's index plus one, but 96 would point past the last level, so the
// file stays at 95.
TEST_F(LevelEnd, TheLastLevelUnlocksNothing) {
    Play(95);
    menus::EndLevel(game, 99999);
    EXPECT_TRUE(ResultsPopup::Successful);
    EXPECT_EQ(game.SavedFile("savedata.vrq"), "95");
}

TEST_F(LevelEnd, AGoalReachedWithTheLastMoveWinsAfterTheFinalDrop) {
    Play(MOVES_LEVEL);
    Clock().SetTimeRemaining(1);
    // The small match is worth 150 and spends the one move left, so a target of 21500 means
    // starting from 21350 and landing exactly on the goal as the moves run out.
    Score() = AppRegistry::LEVEL_TARGET[MOVES_LEVEL] - 150;
    StartSmallMatch();
    menus::AwaitResults(game);
    EXPECT_TRUE(ResultsPopup::Successful);
    EXPECT_THAT(board::Read(), testing::Each("         "));
}

TEST_F(LevelEnd, EachFirstPlayLeavesItsMarker) {
    // The rows follow the order of the names in Markers(), so both lists grow alike. The flag
    // played refers to state kept elsewhere, which is why these copies of a FirstPlay see it
    // change.
    const std::tuple<int, FirstPlay, std::string_view> plays[] = {{0, first_play::CLASSIC, "cp.vrq"},
                                                                  {1, first_play::SPACE, "sp.vrq"},
                                                                  {2, first_play::PUZZLE, "pp.vrq"},
                                                                  {6, first_play::MOVE_MODE, "mm.vrq"},
                                                                  {5, first_play::POWERUP_HELP, "ph.vrq"}};
    for (const FirstPlay& first : first_play::ALL) {
        first.played = false;
    }
    std::vector<std::string_view> expected;
    for (const auto& [level, first, file] : plays) {
        Play(level);
        // A score of 0 shows that the marker does not depend on winning.
        menus::EndLevel(game, 0);
        expected.push_back(file);
        EXPECT_EQ(Markers(), expected);
        EXPECT_TRUE(first.played);
        CloseResults();
    }
}

TEST_F(LevelEnd, AWonLevelIsSavedBeforeItsChestIsOpened) {
    Play(0);
    // Three stars lie above 6000 x 1.65 = 9900, so 9901 is the lowest score that brings the chest,
    // behind which the results must wait.
    menus::EndLevel(game, 9901);
    ASSERT_TRUE(ChestsShown());
    EXPECT_FALSE(ResultsShown());
    EXPECT_EQ(game.SavedFile("savedata.vrq"), "1");

    menus::OpenChests(game);
    game.Frames();
    EXPECT_TRUE(ResultsShown());
    EXPECT_FALSE(ChestsShown());
}

TEST_F(LevelEnd, OnlyAFirstThreeStarScoreEarnsAChestButEvenInALostLevel) {
    // Three stars lie above 6400 x 1.65.
    for (const auto& [score, chest] : {std::pair{10560, false}, {10561, true}, {10561, false}}) {
        Play(1);
        menus::EndLevel(game, score);
        EXPECT_EQ(ChestsShown(), chest) << score;
        // This also runs in the rounds without a chest, so the helper has to cope with there being
        // nothing to open.
        menus::OpenChests(game);
        CloseResults();
        EXPECT_FALSE(ResultsPopup::Successful);
    }
}

TEST_F(LevelEnd, ThePausePopupNoLongerOpens) {
    Play(TIMED_LEVEL);
    Clock().SetTimeRemaining(0);
    game.Frames();
    // The clock is at zero but the results are about 0.2 seconds away; both ways of pausing have
    // to be tried within that gap.
    TapPause();
    EXPECT_FALSE(PauseShown());
    Interrupt();
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(ResultsShown()) << "the tries were meant for the moment before the results";
    EXPECT_TRUE(game.WaitUntil(ResultsShown, 1));
}

/// A player may close the game at any screen of the level's end, with nothing lost and nothing counted twice: at the
/// chest, or at the results.
class LevelEndQuit : public testing::TestWithParam<bool> {};

TEST_P(LevelEndQuit, AThreeStarWinIsKeptBeforeItsChestShows) {
    const bool atResults = GetParam();
    const std::string submission = "score " + std::string(Leaderboards::GetLeaderboardID(0)) + " 9901";
    DataDirectory files;
    // One star is already on record, so the win has to raise the stored value to 3, not just
    // create the file.
    files.Write("stars0.vrq2", "1");
    EarlierRun([&] {
        Driver game({.dataDirectory = files.Path()});
        auto& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
        service.signedIn = true;
        menus::StartAtTitle(game);
        menus::SkipTutorials();
        menus::OpenLevel(game, 0);
        menus::EndLevel(game, 9901);
        ASSERT_TRUE(AppRegistry::Popups->MysteryBox().IsActive());

        // The checks below read the directory itself and not the game's view of it, so pending
        // writes must reach it first.
        game.GetRuntime().Files().Flush();
        EXPECT_EQ(files.Read("stars0.vrq2"), "3");
        EXPECT_EQ(files.Read("savedata.vrq"), "1");
        // The prize may sit in any slot, but there must be exactly one: "0,0,1,0," matches, while
        // "0,1,1,0," and "0,0,2,0," do not. It is stored before the chest is opened.
        EXPECT_THAT(files.Read("powerUpCounts.txt").value_or(""), testing::MatchesRegex("(0,)*1,(0,)*"));
        EXPECT_EQ(files.Read("score"), "9901") << "the lifetime score of the achievements";
        EXPECT_THAT(ReadSavedData(files.Path())["highScores.db"],
                    testing::ElementsAre(testing::Pair(" level 0", "9901")));
        EXPECT_THAT(service.AnswerAll(), testing::Contains(submission));
        if (atResults) {
            menus::OpenChests(game);
            menus::AwaitResults(game);
            EXPECT_NE(game.FindWords("Score and achievements saved to Google+!"), nullptr);
            // The win was submitted in the answers above; another entry beginning with "score"
            // would count it twice.
            EXPECT_THAT(service.AnswerAll(), testing::Not(testing::Contains(testing::StartsWith("score"))));
            EXPECT_EQ(game.SavedFile("score"), "9901");
            EXPECT_EQ(game.Pictures(AppAssetStore::popup_results_star_border).size(), 0);
        }
    });

    Driver game({.dataDirectory = files.Path()});
    menus::StartAtTitle(game);
    menus::SkipTutorials();
    menus::OpenMap(game);
    EXPECT_TRUE(game.ShowsText("x3"));
    EXPECT_TRUE(AppRegistry::LevelsUnlocked[1]);
    menus::TapClose(game);
    menus::OpenLevel(game, 0);
    // The same winning score is played again, but the three stars from the earlier run leave no
    // chest to earn.
    menus::EndLevel(game, 9901);
    EXPECT_FALSE(AppRegistry::Popups->MysteryBox().IsActive()) << "no second chest";
    menus::AwaitResults(game);
    EXPECT_THAT(files.Read("powerUpCounts.txt").value_or(""), testing::MatchesRegex("(0,)*1,(0,)*"));
}

INSTANTIATE_TEST_SUITE_P(, LevelEndQuit, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& quit) { return quit.param ? "AtResults" : "AtChest"; });

} // namespace
} // namespace brisel
