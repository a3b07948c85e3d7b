/*
 * Checks what the achievements tell a game service and what they save, using a scripted service
 * that records each request as a line of text. A test sets the global counts that play would
 * raise, runs a check followed by a sync, and compares the recorded lines and the saved files with
 * its expectations. Most counts belong to one level and must be reset between levels, while the
 * saved files carry progress across levels and restarts. A restart is a second game on the same
 * data directory. The later tests damage or delete those files to show how far the remaining ones
 * can stand in for them.
 */
#include "appstructure/misc/Achievements.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Damage.h"
#include "support/Driver.h"
#include "support/EarlierRun.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace brisel {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Le;
using testing::UnorderedElementsAre;
using Kind = platform::GameService::Kind;

/// The application with a signed-in player, at the start of a level's counts.
struct SignedInGame : Driver {
    // The order matters: the base class creates the runtime, the scripted service is then
    // installed in it, and the player is signed in before the start, so that the start already
    // meets this service and this player. The counts are reset last, because they are globals and
    // not members of this game.
    explicit SignedInGame(const DataDirectory& files, Kind kind = Kind::GOOGLE_PLAY_GAMES)
        : Driver({.dataDirectory = files.Path()}),
          service(Install<ScriptedGameService>(GetRuntime().GetServices().games, kind)) {
        service.signedIn = true;
        Start();
        NewLevel();
    }

    // Clears the score and the counts of the level, along with the memory of what has already been
    // counted from them. Saved files stay as they are, so the next check adds to them.
    static void NewLevel() {
        AppRegistry::CurrentPlayer->LevelScore = 0;
        Achievements::ResetAchievementStates();
    }

    /// What a progress check and a sync send to the service.
    std::vector<std::string> Check() {
        // The check must precede the sync, which passes on what the check has found. The answer
        // holds lines such as "increment brisel.rocks_1 2", and only those that came since the
        // previous call.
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
    // The ids of leaderboards join the same set as those of achievements, so an id used by both
    // would make the total fall short of 146.
    for (const auto& leaderboard : catalogue.leaderboards) {
        ids.insert(leaderboard.id);
    }
    EXPECT_EQ(names.size(), 50);
    // Nine families have four tiers each that are counted in steps, and one single achievement is
    // counted in steps too, which makes 37.
    EXPECT_EQ(inSteps, 9 * 4 + 1);
    EXPECT_EQ(ids.size(), 50 + 96);
    // Leaderboards are indexed from zero but named from one, so index 95 is "Level 96".
    EXPECT_EQ(catalogue.leaderboards.back().id, Leaderboards::GetLeaderboardID(95));
    EXPECT_EQ(catalogue.leaderboards.back().name, "Level 96");
}

TEST(Achievements, EachCountFeedsItsOwnFamily) {
    DataDirectory files;
    SignedInGame game(files);
    // The eight totals all differ, so a count that reached the wrong family would show in the
    // lines below. The two power-ups are added together: 3 and 4 give 7.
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
    // Each of the eight families tells all four of its tiers. The starred levels, the ninth
    // family, stay silent because no level has a star.
    EXPECT_EQ(sent.size(), 8 * 4);
    EXPECT_THAT(sent, IsSupersetOf({"increment brisel.puzzle_1 1", "increment brisel.rocks_2 2",
                                    "increment brisel.match_t_3 3", "increment brisel.match_l_4 4",
                                    "increment brisel.match_4_1 5", "increment brisel.match_5_2 12",
                                    "increment brisel.powerups_3 7", "increment brisel.matches_4 100"}));
    // A file holds the count as a fraction of its tier's target: 2 rocks of 50 are 0.04, and 4
    // matches of 250 are 0.016. The fraction stops at 1, as for the 12 matches in match5_1. Some
    // files are named differently from the ids, such as crossT3 for match_t_3.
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

    // Counts run on within a level, so only the growth since the last check is sent: 5 - 2 = 3.
    // The score likewise ends at 800, not at 500 + 800.
    Achievements::NumRocksDestroyed = 5;
    AppRegistry::CurrentPlayer->LevelScore = 800;
    EXPECT_THAT(game.Check(), Contains("increment brisel.rocks_1 3"));
    EXPECT_EQ(game.SavedFile("rocks1"), "0.5");
    EXPECT_EQ(game.SavedFile("score"), "800");

    // After the reset, a count of 1 is new although it is lower than the 5 before it, and the
    // score of 100 is added to the saved 800.
    SignedInGame::NewLevel();
    Achievements::NumRocksDestroyed = 1;
    AppRegistry::CurrentPlayer->LevelScore = 100;
    EXPECT_THAT(game.Check(), Contains("increment brisel.rocks_1 1"));
    EXPECT_EQ(game.SavedFile("score"), "900");
}

TEST(Achievements, TenTenthsAreComplete) {
    DataDirectory files;
    SignedInGame game(files);
    // Each call adds one tenth to the saved fraction and returns the new percentage.
    for (int step = 1; step < 10; ++step) {
        EXPECT_NEAR(Achievements::GetAchievementCompletion("puzzle1", 1, 10), step * 10, 1e-9);
    }
    // Ten additions of 0.1 in binary floating point come to slightly less than 1. The last step
    // must still give exactly 100, or the achievement would never complete, so this comparison
    // allows no tolerance.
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
    // The star files and the tier files agree on three levels after the restart, so there is
    // nothing to tell.
    EXPECT_THAT(game.Check(), IsEmpty());
    EXPECT_EQ(game.SavedFile("levels1"), "0.75");

    // More stars on a level that already had one do not make another starred level. Only the level
    // with index 3 is new, so each tier hears 1.
    StarsManager::SaveStarData(0, 3);
    StarsManager::SaveStarData(3, 2);
    EXPECT_THAT(game.Check(), UnorderedElementsAre("increment brisel.levels_1 1", "increment brisel.levels_2 1",
                                                   "increment brisel.levels_3 1", "increment brisel.levels_4 1"));
    // Four levels complete the first tier's target of 4 and are a quarter of the second tier's 16.
    EXPECT_EQ(game.SavedFile("levels1"), "1");
    EXPECT_EQ(game.SavedFile("levels2"), "0.25");
}

TEST(Achievements, StarredLevelsLostFromTheHardestTierAreReadFromTheNextOne) {
    DataDirectory files;
    StarThreeLevelsInAnEarlierRun(files);
    // With this file gone, the three levels already told must be worked out from levels3, which
    // holds 3 of 32. Otherwise the hardest tier would hear of all four levels instead of one.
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
    // One level lost its star and another gained one, so the total is still the three that were
    // told. The check compares totals, not which levels they are.
    StarsManager::SaveStarData(3, 1);
    EXPECT_THAT(game.Check(), IsEmpty());
    EXPECT_EQ(game.SavedFile("levels1"), "0.75");

    // Starring the lost level again brings the total to four, the first real growth since the
    // earlier run.
    StarsManager::SaveStarData(0, 1);
    EXPECT_THAT(game.Check(), Contains("increment brisel.levels_4 1"));
}

/// The tiers of the starred levels, from the first to the hardest, and what a check tells each of them.
class StarredLevelsAtTheLastCheck {
public:
    // This array and the next run in step: the same index means the same tier in both, and in the
    // steps that a check returns.
    static constexpr std::array<std::string_view, 4> TIERS{Achievements::LEVELS_1, Achievements::LEVELS_2,
                                                           Achievements::LEVELS_3, Achievements::LEVELS_4};
    static constexpr std::array<std::string_view, 4> FILES{"levels1", "levels2", "levels3", "levels4"};

    explicit StarredLevelsAtTheLastCheck(SignedInGame& game) : _game(game) {}

    /// Starts over from a check at which this many levels were starred: it tells each tier all of them.
    void CheckedAt(int starred) {
        // The old files must go first, since they hold the count told so far and would reduce what
        // the tiers hear now.
        for (const std::string_view file : FILES) {
            Global::DataLoaderRef->DeleteFile(file);
        }
        Star(starred);
        ASSERT_THAT(Check(), Each(starred));
    }

    // Sets the stars in memory only and leaves the star files alone. Clearing all of them first
    // lets the count fall as well as rise. The number must not exceed the size of the array, which
    // the callers ensure by clamping it.
    static void Star(int levels) {
        AppRegistry::starsEarned.fill(0);
        std::fill_n(AppRegistry::starsEarned.begin(), levels, 1);
    }

    /// The steps told to each tier.
    std::array<int, 4> Check() {
        // A tier that hears nothing keeps its zero, so silence and no growth look the same to the
        // tests.
        std::array<int, 4> steps{};
        for (const std::string& sent : _game.Check()) {
            for (std::size_t tier = 0; tier < TIERS.size(); ++tier) {
                // The space at the end belongs to the match: it keeps one id from matching a
                // longer id that begins with it, and leaves only the number to be parsed.
                // "increment brisel.levels_2 3" puts 3 at index 1.
                const std::string start = "increment " + std::string(TIERS[tier]) + ' ';
                if (sent.starts_with(start)) {
                    steps[tier] = std::stoi(sent.substr(start.size()));
                }
            }
        }
        return steps;
    }

    static std::vector<std::string> Files() {
        std::vector<std::string> texts;
        for (const std::string_view file : FILES) {
            texts.push_back(Global::DataLoaderRef->LoadFromTextFile(file));
        }
        return texts;
    }

private:
    SignedInGame& _game;
};

/// One count in every band that the tiers' targets make, and the bands' ends.
constexpr int COUNTS_AT_THE_LAST_CHECK[] = {0, 1, 3, 4, 9, 15, 16, 24, 31, 32, 40, 95, 96};

TEST(Achievements, StarredLevelsAtTheLastCheckAreToldOnlyTheirGrowth) {
    const DataDirectory files(DataDirectory::Place::MEMORY);
    SignedInGame game(files);
    StarredLevelsAtTheLastCheck levels(game);
    for (const int checked : COUNTS_AT_THE_LAST_CHECK) {
        // Fewer starred now is star files lost: their levels were told already.
        for (const int starred : {checked, std::min(checked + 3, AppRegistry::NUM_LEVELS), std::max(checked - 3, 0)}) {
            SCOPED_TRACE(std::to_string(checked) + " starred and told, " + std::to_string(starred) + " now");
            // Each case needs its own fresh baseline, because the check of the case before may
            // have moved the files on.
            levels.CheckedAt(checked);
            const std::vector<std::string> written = levels.Files();
            levels.Star(starred);
            // With 95 told, three more are clamped to 96 and each tier hears 1. With 4 told and 1
            // starred now, the difference is negative and each hears 0.
            EXPECT_THAT(levels.Check(), Each(std::max(starred - checked, 0)));
            if (starred <= checked) {
                // Without growth the files must keep their text. If a lower count were written,
                // levels starred again later would be told twice.
                EXPECT_EQ(levels.Files(), written);
            }
        }
    }
}

TEST(Achievements, StarredLevelsAtTheLastCheckSurviveAnySingleFaultyFile) {
    struct Fault {
        std::string name;
        // Takes the text that the file holds and returns the damaged text to put in its place.
        std::function<std::string(const std::string& held)> text; ///< Null when the file is lost.
    };
    std::vector<Fault> faults{{"lost", nullptr}};
    for (const damage::Form& form : damage::Forms()) {
        faults.push_back({form.name, form.text});
    }
    // A file that wrongly claims its tier's target has been reached is a valid number, so it
    // cannot be recognised by its form alone.
    faults.push_back({"complete", [](const std::string& /*held*/) { return "1"; }});
    // Short of its last figure, a count below the target is a number that the game never writes; "0" and "1" are left
    // empty.
    faults.push_back(
        {"cut to a number never written", [](const std::string& held) { return held.substr(0, held.size() - 1); }});

    const DataDirectory files(DataDirectory::Place::MEMORY);
    SignedInGame game(files);
    StarredLevelsAtTheLastCheck levels(game);
    // The damage comes after a clean check and before the new stars, so exactly one file is wrong
    // when the growth is worked out.
    const auto checkAfter = [&](int checked, int starred, const std::string& file, const Fault& fault) {
        levels.CheckedAt(checked);
        if (fault.text) {
            Global::DataLoaderRef->WriteToTextFile(fault.text(Global::DataLoaderRef->LoadFromTextFile(file)), file);
        } else {
            Global::DataLoaderRef->DeleteFile(file);
        }
        levels.Star(starred);
        return levels.Check();
    };
    for (const int checked : COUNTS_AT_THE_LAST_CHECK) {
        for (const int gained : {3, 24}) {
            // Near the top the gain shrinks: from 95 both gains end at 96, which is one level
            // more, and from 96 nothing is left to gain.
            const int starred = std::min(checked + gained, AppRegistry::NUM_LEVELS);
            for (std::size_t faulty = 0; faulty < levels.FILES.size(); ++faulty) {
                for (const Fault& fault : faults) {
                    const std::string file(levels.FILES[faulty]);
                    SCOPED_TRACE(std::to_string(checked) + " starred and told, " + std::to_string(starred) + " now, " +
                                 file + ' ' + fault.name);
                    const std::array<int, 4> steps = checkAfter(checked, starred, file, fault);
                    // From the third tier's target on, the hardest tier alone holds the exact count, and no rule can
                    // recover it from files that say only "at least". Its loss tells too few steps, never a level
                    // twice.
                    if (faulty == 3 && checked >= 32 && checked < AppRegistry::NUM_LEVELS) {
                        // At 40 told, the first three files are full and prove only 32 levels. At
                        // 31 the third file still holds 31 of 32, so the exact rule below applies.
                        EXPECT_THAT(steps, Each(Le(starred - checked)));
                        continue;
                    }
                    for (std::size_t tier = 0; tier < steps.size(); ++tier) {
                        // A lost file must not change what any tier hears. With a damaged file,
                        // the steps of its own tier are left open, and the other three must still
                        // be exact.
                        if (tier != faulty || !fault.text) {
                            EXPECT_EQ(steps[tier], starred - checked) << levels.TIERS[tier];
                        }
                    }
                }
            }
        }
    }
}

TEST(Achievements, GameCenterHearsEachTiersOwnCompletionAndDamageCountsAsNone) {
    DataDirectory files;
    // Unreadable or negative fractions start again from zero: 5 rocks of 10 give 50 percent, and 5
    // of 100 give 5. The valid 0.4 is kept and gains 5 of 50, which makes 50 percent. The fourth
    // tier has no file and reports 5 of 250, or 2 percent.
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
    // One point leaves the total at 99,999, just short of the first threshold. The second point
    // reaches 100,000 and unlocks it.
    files.Write("score", "99998");
    SignedInGame game(files);
    AppRegistry::CurrentPlayer->LevelScore = 1;
    EXPECT_THAT(game.Check(), IsEmpty());
    AppRegistry::CurrentPlayer->LevelScore = 2;
    EXPECT_THAT(game.Check(), UnorderedElementsAre("unlock brisel.score_1"));

    // This score alone exceeds the largest signed 32-bit number, so the saved total stops at
    // 2,147,483,647 instead of wrapping round to a negative one. The three remaining tiers unlock
    // together, and the first is not unlocked again.
    AppRegistry::CurrentPlayer->LevelScore = 4'000'000'000;
    EXPECT_THAT(game.Check(),
                UnorderedElementsAre("unlock brisel.score_2", "unlock brisel.score_3", "unlock brisel.score_4"));
    EXPECT_EQ(game.SavedFile("score"), "2147483647");
}

TEST(Achievements, FeatsTakeTheirFullCountWithinOneLevel) {
    DataDirectory files;
    SignedInGame game(files);
    // Leaves each of the four feats one step from its goal: no big T, no red match, nine stuck
    // boards and four matches in one drop.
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
    // The two levels together would complete the types, the colours and the ten stuck boards, but
    // neither does so alone, so nothing may unlock.
    SignedInGame::NewLevel();
    addTheRest();
    EXPECT_THAT(game.Check(), IsEmpty());

    // Another reset drops what the second level added, so the unlocks below come from this level's
    // counts alone.
    SignedInGame::NewLevel();
    fallOneShort();
    addTheRest();
    // The fifth match of a drop is set here because addTheRest does not cover it.
    Achievements::SetMatchesDuringDrop(5);
    EXPECT_THAT(game.Check(), UnorderedElementsAre("unlock brisel.match_types", "unlock brisel.all_colors",
                                                   "unlock brisel.board_buster", "unlock brisel.chain_reaction"));
}

} // namespace
} // namespace brisel
