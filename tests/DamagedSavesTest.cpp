// However the saves are damaged, the game starts, plays, and saves again.

#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/AchievementTable.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/social/GamesButton.h"
#include "appstructure/social/RatingQuestion.h"
#include "platform/storage/Database.h"
#include "support/Damage.h"
#include "support/Dialogs.h"
#include "support/SavedGameFixture.h"
#include "vrq2/data/FirstPlay.h"

#include <array>
#include <set>

namespace brisel {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// These three are damaged as raw bytes along with the plain files in DamagedFiles, while the
// SoundDatabases tests keep them readable as databases and spoil only their contents.
const std::set<std::string> DATABASES{"highScores.db", "gameService.db", "ratingPrompt.db"};

/// Every file that the game may read, whether the saved player has it yet or not.
std::set<std::string> AllFiles() {
    // A set, because the lists below may name a file twice and each file should be damaged once
    // per round.
    std::set<std::string> names = DATABASES;
    const auto add = [&](const auto& list) {
        for (const std::string_view name : list) {
            names.emplace(name);
        }
    };
    // These names stand in no table that could be walked, so a new single file of the game has to
    // be added here by hand. TheListOfFilesIsComplete fails if the saved player has a file that is
    // missing.
    add(std::initializer_list<std::string_view>{
        AppRegistry::LEVEL_SAVE_NAME, AppRegistry::PRIZE_DATE_FILE_NAME, GamesButton::GAMES_REQUEST_FILENAME,
        RatingQuestion::RATE_FILE_NAME, SocialGamingManager::ERROR_BLOCK_FILE_NAME, "powerUpCounts.txt", "score"});
    add(AppRegistry::PRIZE_PROGRESS_FILE_NAMES);
    add(AppRegistry::PRIZE_EARED_FILE_NAMES);
    add(AppRegistry::PRIZE_EARED_TODAY_FILE_NAMES);
    for (const FirstPlay& first : first_play::ALL) {
        names.emplace(first.markerFile);
    }
    for (const achievement_table::Row& row : achievement_table::ACHIEVEMENTS) {
        names.emplace(row.file);
    }
    // One file for each level, counted from zero: stars0.vrq2, stars1.vrq2 and so on up to
    // NUM_LEVELS - 1.
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        names.insert("stars" + std::to_string(level) + ".vrq2");
    }
    names.erase("");
    return names;
}

/// A text for every field of the power-up stock; the other files take it whole.
std::string InEveryField(const std::string& file, const std::string& text) {
    // The stock is four fields, each closed by a comma, so "-1" becomes "-1,-1,-1,-1,". A bare
    // "-1" would test a missing field rather than a bad number in each.
    return file == "powerUpCounts.txt" ? text + ',' + text + ',' + text + ',' + text + ',' : text;
}

// Each test spoils the saved files in its own way and then calls ExpectToPlayAndSave, which plays
// a whole round over them and reads back what was written. A test that tries several kinds of
// damage restores the saves before each, so that no damage builds on an earlier one.
class DamagedSavesTest : public SavedGameFixture {
protected:
    void Execute(const std::string& database, const std::string& statement) {
        // The connection is a temporary that is gone before the game opens the same database. A
        // failed assertion returns from this helper only, and the test itself goes on.
        ASSERT_TRUE(platform::Database(files.Path() + '/' + database).Execute(statement)) << statement;
    }

    using Damage = std::function<void(const std::string& file)>;

    /// Every way in which a file may come to be damaged.
    std::map<std::string, Damage> Forms() {
        std::map<std::string, Damage> forms;
        for (const damage::Form& form : damage::Forms()) {
            forms[form.name] = [this, &form](const std::string& file) {
                // A file that the player does not have yet is treated as holding "12", so that the
                // form has a text to work on and the game meets a damaged file where there was
                // none.
                const std::string text = form.text(files.Read(file).value_or("12"));
                // A form marked as a value replaces each number in the file; any other form is the
                // content of the file as a whole.
                files.Write(file, form.value ? InEveryField(file, text) : text);
                // The size is set after the writing: resize_file cuts a longer file short and
                // fills a shorter one with zero bytes. Zero means that the length stays as
                // written.
                if (form.size != 0) {
                    std::filesystem::resize_file(files.Path() + '/' + file, form.size);
                }
            };
        }
        return forms;
    }

    void ExpectToPlayAndSave() {
        StartAnd([](Harness& game) {
            // Checked twice: here for bad values that loading let through, and after the win for
            // bad values that came of counting on from them.
            ExpectSoundProgress();
            SignIn(game);
            LookAtTheRecords(game);
            ClaimAnyPrize(game);
            PlayInto(game, 0);
            Win(game, 3);
            EXPECT_THAT(game.Texts(),
                        testing::Contains(testing::MatchesRegex("Score and achievements saved to.Google.!")));
            ExpectSoundProgress();
        });

        SavedData saved = ReadSavedData(files.Path());
        // The files are read once StartAnd has returned. std::stoi and std::stod throw on text
        // that does not start with a number, so an unreadable entry fails the test as surely as
        // one that is too small.
        EXPECT_GE(std::stoi(saved["savedata.vrq"][""]), 1);
        EXPECT_GE(std::stod(saved["stars0.vrq2"][""]), 3);
        EXPECT_GT(std::stod(saved["matches1"][""]), 0);
        EXPECT_GT(std::stod(saved["highScores.db"][" level 0"]), AppRegistry::LEVEL_TARGET[0]);
        EXPECT_GT(std::stod(saved["gameService.db"][" "s.append(Achievements::MATCHES_1)]), 0);
    }

private:
    static void ExpectSoundProgress() {
        EXPECT_TRUE(AppRegistry::LevelsUnlocked[0]);
        EXPECT_THAT(AppRegistry::starsEarned, Each(AllOf(Ge(0), Le(StarsManager::MAX_STARS))));
        EXPECT_THAT(AppRegistry::CurrentPlayer->PowerUpCounts, Each(testing::Pair(testing::_, Ge(0))));
        // Pointwise sets each progress against the target at the same index, and also fails if the
        // two lists differ in length.
        EXPECT_THAT(AppRegistry::prizeProgress, testing::Pointwise(Le(), AppRegistry::prizeTarget));
        EXPECT_THAT(AppRegistry::prizeProgress, Each(Ge(0)));
    }

    static void SignIn(Harness& game) {
        // Whether the player is still signed in depends on which saves survived, so the button may
        // or may not be there.
        if (game.ShowsPicture(Assets::googleGames_button_signIn)) {
            game.TapPicture(Assets::googleGames_button_signIn);
        }
        game.Wait(1.1);
    }

    static void ClaimAnyPrize(Harness& game) {
        // The damage decides whether a prize is due, and the button has a different picture in
        // each case. Both lead to the popup, but only a pending claim brings chests to open.
        game.TapPicture(game.ShowsPicture(Assets::popup_powerUpSelect_button_prize_glow)
                            ? Assets::popup_powerUpSelect_button_prize_glow
                            : Assets::popup_powerUpSelect_button_prize);
        if (PrizePopup::IsClaimPending()) {
            game.TapPicture(Assets::popup_powerUpSelect_button_prize_get);
            menus::OpenChests(game);
        }
        game.Wait(4);
        menus::TapClose(game);
    }

    static void LookAtTheRecords(Harness& game) {
        Global::SocialGamingManagerRef->ShowLeaderboards(Leaderboards::GetLeaderboardID(0));
        // The first view has to be closed before the second is asked for, since the manager
        // ignores a request while a view is open.
        dialogs::CloseView(game);
        Global::SocialGamingManagerRef->ShowAchievements();
        dialogs::CloseView(game);
    }
};

TEST_F(DamagedSavesTest, TheListOfFilesIsComplete) {
    // The check runs one way only: AllFiles may name files that this player lacks, but a file
    // missing from AllFiles would never be damaged by the test below.
    for (const auto& [file, values] : ReadSavedData(files.Path())) {
        EXPECT_TRUE(AllFiles().contains(file)) << file;
    }
}

TEST_F(DamagedSavesTest, DamagedFiles) {
    const std::map<std::string, Damage> forms = Forms();

    // A file that the game resets because of another one would go untested: a new date ends the day's claims, and a
    // claim ends the day's progress.
    const std::vector<std::set<std::string>> sparings{{}, {"date.vrq2"}, {"earnedDay1.vrq2", "earned1.vrq2"}};
    for (const auto& [form, damage] : forms) {
        // Each form is tried three times: on all files, on all but the date, and on all but the
        // two files of the claims.
        for (const std::set<std::string>& spared : sparings) {
            SCOPED_TRACE(form + ", sparing " + testing::PrintToString(spared));
            RestoreSaves();
            for (const std::string& file : AllFiles()) {
                if (!spared.contains(file)) {
                    damage(file);
                }
            }
            ExpectToPlayAndSave();
            // The expectations inside ExpectToPlayAndSave do not stop the test. This ends it at
            // the first bad combination, which the trace names.
            ASSERT_FALSE(HasFailure());
        }
    }
}

// The saved player has starred one level and been told so; a star earned while signed out waits to be told.
TEST_F(DamagedSavesTest, ADamagedFileOfTheStarredLevelsSpoilsNoTierOfThem) {
    const std::array<std::string_view, 4> tiers{Achievements::LEVELS_1, Achievements::LEVELS_2, Achievements::LEVELS_3,
                                                Achievements::LEVELS_4};
    for (const auto& [form, damage] : Forms()) {
        for (int damaged = 1; damaged <= 4; ++damaged) {
            SCOPED_TRACE(form + " in levels" + std::to_string(damaged));
            RestoreSaves();
            // A second starred level that the service has not heard of. It is written before the
            // damage, so the game has to count it from the star files and not from the damaged
            // levels file.
            files.Write("stars1.vrq2", "1");
            damage("levels" + std::to_string(damaged));
            ExpectToPlayAndSave();

            SavedData saved = ReadSavedData(files.Path());
            for (const std::string_view tier : tiers) {
                // One level told earlier and one told now make 2 in every tier. A 1 would mean
                // that the new star was lost, a 3 that a star was told twice.
                EXPECT_EQ(saved["gameService.db"][" "s.append(tier)], "2") << tier;
            }
            EXPECT_EQ(saved["levels1"][""], "0.5");
            // This is 1/48 written with all the digits of a double. The comparison is of text, so
            // a save with fewer digits fails.
            EXPECT_EQ(saved["levels4"][""], "0.020833333333333332");
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(DamagedSavesTest, SoundDatabasesWithDamagedValues) {
    // These are SQL literals, put into the statements as they stand, so that a column receives a
    // number, a text, a blob or NULL. The long ones are the limits of 64-bit and 32-bit integers.
    for (const std::string value : {"-7000", "-9223372036854775808", "9223372036854775807", "2147483647", "1e300",
                                    "'NaN'", "''", "x'00FF'", "NULL"}) {
        SCOPED_TRACE(value);
        RestoreSaves();
        // The service's tables take nothing but whole numbers.
        const std::string integer = "CAST(ifnull(" + value + ", 0) AS INTEGER)";
        Execute("highScores.db", "UPDATE high_scores SET score = " + value);
        Execute("gameService.db", "UPDATE achievements SET steps = " + integer);
        // hex(zeroblob(5000)) gives a date of 10000 characters, all of them the digit 0.
        Execute("gameService.db", "UPDATE scores SET points = " + integer + ", date = hex(zeroblob(5000))");
        Execute("gameService.db", "UPDATE named_values SET value = " + value);
        Execute("ratingPrompt.db", "UPDATE named_values SET value = " + value);
        ExpectToPlayAndSave();
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(DamagedSavesTest, SoundDatabasesWithOtherColumns) {
    // The files stay valid databases, but a query that names the old column fails. The game must
    // get over that and still store a score and an achievement, because ExpectToPlayAndSave reads
    // both back.
    Execute("highScores.db", "ALTER TABLE high_scores RENAME score TO other");
    Execute("gameService.db", "ALTER TABLE achievements RENAME steps TO other");
    Execute("ratingPrompt.db", "ALTER TABLE named_values RENAME value TO other");
    ExpectToPlayAndSave();
}

} // namespace
} // namespace brisel
