#include "appstructure/misc/Achievements.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Driver.h"
#include "support/EarlierRun.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

#include <set>

namespace brisel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using Kind = platform::GameService::Kind;

/// The application with a signed-in player, at the start of a level's counts.
struct SignedInGame : Driver {
    explicit SignedInGame(const DataDirectory& files, Kind kind = Kind::GOOGLE_PLAY_GAMES)
        : Driver({.dataDirectory = files.Path()}),
          service(Install<ScriptedGameService>(GetRuntime().GetServices().games, kind)) {
        service.signedIn = true;
        Start();
        NewLevel();
    }

    static void NewLevel() {
        AppRegistry::CurrentPlayer->LevelScore = 0;
        Achievements::ResetAchievementStates();
    }

    /// What a progress check and a sync send to the service.
    std::vector<std::string> Check() {
        Achievements::CheckAchievementProgress();
        Global::SocialGamingManagerRef->SyncAchievements();
        return service.AnswerAll();
    }

    ScriptedGameService& service;
};

TEST(Achievements, TheCatalogueHasDistinctIdsAndNames) {
    const platform::GameServiceCatalogue catalogue = Achievements::Catalogue();
    std::set<std::string> ids;
    std::set<std::string> names;
    int inSteps = 0;
    for (const auto& achievement : catalogue.achievements) {
        ids.insert(achievement.id);
        names.insert(achievement.name);
        inSteps += achievement.steps > 0 ? 1 : 0;
    }
    for (const auto& leaderboard : catalogue.leaderboards) {
        ids.insert(leaderboard.id);
    }
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(inSteps, 9 * 4 + 1);
    EXPECT_EQ(ids.size(), 50 + 96);
    EXPECT_EQ(catalogue.leaderboards.back().id, Leaderboards::GetLeaderboardID(95));
    EXPECT_EQ(catalogue.leaderboards.back().name, "Level 96");
}

TEST(Achievements, EachCountFeedsItsOwnFamily) {
    DataDirectory files;
    SignedInGame game(files);
    Achievements::NumPuzzleRingsCollected = 1;
    Achievements::NumRocksDestroyed = 2;
    Achievements::NumTMatches = 3;
    Achievements::NumLMatches = 4;
    Achievements::NumMatch4s = 5;
    Achievements::NumMatch5s = 12;
    Achievements::PowerUpsUsed["plasmaBurst"] = 3;
    Achievements::PowerUpsUsed["extendaPlay"] = 4;
    Achievements::NumTotalMatches = 100;

    const auto sent = game.Check();
    EXPECT_EQ(sent.size(), 8 * 4);
    EXPECT_THAT(sent, IsSupersetOf({"increment brisel.puzzle_1 1", "increment brisel.rocks_2 2",
                                    "increment brisel.match_t_3 3", "increment brisel.match_l_4 4",
                                    "increment brisel.match_4_1 5", "increment brisel.match_5_2 12",
                                    "increment brisel.powerups_3 7", "increment brisel.matches_4 100"}));
    const std::pair<const char*, const char*> saved[] = {
        {"puzzle1", "0.1"}, {"rocks2", "0.04"},    {"crossT3", "0.03"}, {"boxer4", "0.016"},  {"match4_1", "0.5"},
        {"match5_1", "1"},  {"powerups3", "0.07"}, {"matches1", "0.2"}, {"matches4", "0.01"}, {"levels1", "0"}};
    for (const auto& [name, text] : saved) {
        EXPECT_EQ(game.SavedFile(name), text) << name;
    }
}

TEST(Achievements, ALevelCountsOnceHoweverOftenItIsChecked) {
    DataDirectory files;
    SignedInGame game(files);
    Achievements::NumRocksDestroyed = 2;
    AppRegistry::CurrentPlayer->LevelScore = 500;
    EXPECT_THAT(game.Check(), Contains("increment brisel.rocks_1 2"));
    EXPECT_THAT(game.Check(), IsEmpty());

    Achievements::NumRocksDestroyed = 5;
    AppRegistry::CurrentPlayer->LevelScore = 800;
    EXPECT_THAT(game.Check(), Contains("increment brisel.rocks_1 3"));
    EXPECT_EQ(game.SavedFile("rocks1"), "0.5");
    EXPECT_EQ(game.SavedFile("score"), "800");

    SignedInGame::NewLevel();
    Achievements::NumRocksDestroyed = 1;
    AppRegistry::CurrentPlayer->LevelScore = 100;
    EXPECT_THAT(game.Check(), Contains("increment brisel.rocks_1 1"));
    EXPECT_EQ(game.SavedFile("score"), "900");
}

TEST(Achievements, TenTenthsAreComplete) {
    DataDirectory files;
    SignedInGame game(files);
    for (int step = 1; step < 10; ++step) {
        EXPECT_NEAR(Achievements::GetAchievementCompletion("puzzle1", 1, 10), step * 10, 1e-9);
    }
    EXPECT_EQ(Achievements::GetAchievementCompletion("puzzle1", 1, 10), 100);
    EXPECT_EQ(game.SavedFile("puzzle1"), "1");
}

/// Stars levels 1 to 3 and tells the service so, in a run that has ended.
void StarThreeLevelsInAnEarlierRun(const DataDirectory& files) {
    EarlierRun([&] {
        SignedInGame game(files);
        for (const int level : {0, 1, 2}) {
            StarsManager::SaveStarData(level, 1);
        }
        EXPECT_THAT(game.Check(), UnorderedElementsAre("increment brisel.levels_1 3", "increment brisel.levels_2 3",
                                                       "increment brisel.levels_3 3", "increment brisel.levels_4 3"));
    });
}

TEST(Achievements, StarredLevelsReportOnlyTheirGrowthEvenAfterARestart) {
    DataDirectory files;
    StarThreeLevelsInAnEarlierRun(files);
    SignedInGame game(files);
    EXPECT_THAT(game.Check(), IsEmpty());
    EXPECT_EQ(game.SavedFile("levels1"), "0.75");

    StarsManager::SaveStarData(0, 3);
    StarsManager::SaveStarData(3, 2);
    EXPECT_THAT(game.Check(), UnorderedElementsAre("increment brisel.levels_1 1", "increment brisel.levels_2 1",
                                                   "increment brisel.levels_3 1", "increment brisel.levels_4 1"));
    EXPECT_EQ(game.SavedFile("levels1"), "1");
    EXPECT_EQ(game.SavedFile("levels2"), "0.25");
}

TEST(Achievements, StarredLevelsLostFromTheHardestTierAreReadFromTheNextOne) {
    DataDirectory files;
    StarThreeLevelsInAnEarlierRun(files);
    files.Remove("levels4");
    SignedInGame game(files);
    StarsManager::SaveStarData(3, 1);
    EXPECT_THAT(game.Check(), UnorderedElementsAre("increment brisel.levels_1 1", "increment brisel.levels_2 1",
                                                   "increment brisel.levels_3 1", "increment brisel.levels_4 1"));
    EXPECT_EQ(game.SavedFile("levels3"), "0.125");
}

TEST(Achievements, StarredLevelsWhoseStarFilesAreLostAreNotCountedAgain) {
    DataDirectory files;
    StarThreeLevelsInAnEarlierRun(files);
    files.Remove("stars0.vrq2");
    SignedInGame game(files);
    StarsManager::SaveStarData(3, 1);
    EXPECT_THAT(game.Check(), IsEmpty());
    EXPECT_EQ(game.SavedFile("levels1"), "0.75");

    StarsManager::SaveStarData(0, 1);
    EXPECT_THAT(game.Check(), Contains("increment brisel.levels_4 1"));
}

TEST(Achievements, GameCenterHearsEachTiersOwnCompletionAndDamageCountsAsNone) {
    DataDirectory files;
    files.Write("rocks1", "NaN");
    files.Write("rocks2", "0.4");
    files.Write("rocks3", "-7");
    files.Write("score", "lots");
    SignedInGame game(files, Kind::GAME_CENTER);
    Achievements::NumRocksDestroyed = 5;
    AppRegistry::CurrentPlayer->LevelScore = 70;
    EXPECT_THAT(game.Check(), UnorderedElementsAre("report brisel.rocks_1 50", "report brisel.rocks_2 50",
                                                   "report brisel.rocks_3 5", "report brisel.rocks_4 2"));
    EXPECT_EQ(game.SavedFile("score"), "70");
}

TEST(Achievements, TheLifetimeScoreUnlocksAtItsThresholdsAndStopsAtTheTop) {
    DataDirectory files;
    files.Write("score", "99998");
    SignedInGame game(files);
    AppRegistry::CurrentPlayer->LevelScore = 1;
    EXPECT_THAT(game.Check(), IsEmpty());
    AppRegistry::CurrentPlayer->LevelScore = 2;
    EXPECT_THAT(game.Check(), UnorderedElementsAre("unlock brisel.score_1"));

    AppRegistry::CurrentPlayer->LevelScore = 4'000'000'000;
    EXPECT_THAT(game.Check(),
                UnorderedElementsAre("unlock brisel.score_2", "unlock brisel.score_3", "unlock brisel.score_4"));
    EXPECT_EQ(game.SavedFile("score"), "2147483647");
}

TEST(Achievements, FeatsTakeTheirFullCountWithinOneLevel) {
    DataDirectory files;
    SignedInGame game(files);
    const auto fallOneShort = [] {
        for (const MatchType type : {MatchType::M3, MatchType::M4, MatchType::M5, MatchType::L}) {
            Achievements::MatchTypesMade[type] = true;
        }
        for (const MatchPieceType color : PieceTypes) {
            Achievements::ColorMatchesMade[color] = color != MatchPieceType::RED;
        }
        Achievements::NumStuckBoards += 9;
        Achievements::SetMatchesDuringDrop(4);
    };
    const auto addTheRest = [] {
        Achievements::MatchTypesMade[MatchType::BIG_T] = true;
        Achievements::ColorMatchesMade[MatchPieceType::RED] = true;
        ++Achievements::NumStuckBoards;
    };
    fallOneShort();
    EXPECT_THAT(game.Check(), IsEmpty());
    SignedInGame::NewLevel();
    addTheRest();
    EXPECT_THAT(game.Check(), IsEmpty());

    SignedInGame::NewLevel();
    fallOneShort();
    addTheRest();
    Achievements::SetMatchesDuringDrop(5);
    EXPECT_THAT(game.Check(), UnorderedElementsAre("unlock brisel.match_types", "unlock brisel.all_colors",
                                                   "unlock brisel.board_buster", "unlock brisel.chain_reaction"));
}

} // namespace
} // namespace brisel
