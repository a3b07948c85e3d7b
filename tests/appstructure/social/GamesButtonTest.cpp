/*
 * Plays the game on an Android and an iOS device to check signing in to the games service, the
 * achievements and the leaderboards. Most tests pass through several runs: each run builds a new
 * Driver on the fixture's one data directory, so whatever a later run knows must have been saved
 * by an earlier one. Helpers read the service's views back as text and close them again, which
 * leaves the game ready for the next tap.
 */
#include "appstructure/social/GamesButton.h"

#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/AchievementTable.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "platform/display/TextField.h"
#include "support/Dialogs.h"
#include "support/EarlierRun.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using Assets = AppAssetStore;
using testing::ElementsAre;

// Saved once the question has been answered yes, even if the sign-in then fails; a no leaves it
// unwritten.
constexpr std::string_view FLAG_FILE = GamesButton::GAMES_REQUEST_FILENAME;

// One device under test, with the service name and the button pictures expected on it.
struct Phone {
    platform::Device device;
    /// As the game's own texts name it.
    std::string service;
    std::string_view signIn;
    std::string_view achievements;
    std::string_view leaderboards;
};

/// A row's right margin is where its progress ends, and no other text of the row passes it.
void ExpectToEndByTheRightMargin(Driver& game, std::string_view text) {
    // Looks the text up and takes the object two levels above it as the place to measure. The
    // margin is the furthest right edge among the other texts there.
    const platform::TextField* field = game.FindText(text);
    ASSERT_NE(field, nullptr) << text;
    double margin = 0;
    WalkFrom(*field->Parent()->Parent(), [&](const platform::DisplayObject& object) {
        // The text itself is left out, because measured against its own edge it could never fail.
        if (const auto* other = dynamic_cast<const platform::TextField*>(&object); other && other->Text() != text) {
            margin = std::max(margin, other->StageBounds().Right());
        }
        return true;
    });
    EXPECT_LE(field->StageBounds().Right(), margin) << text;
}

class GamesButtonTest : public testing::TestWithParam<Phone> {
protected:
    // Every call names the same directory, which makes successive Drivers runs of one
    // installation.
    HarnessOptions Options() const { return {.device = phone.device, .dataDirectory = directory.Path()}; }

    /// The service's views name it as the game's own texts do.
    std::string Footnote() const { return phone.service + ": stored on this device only"; }

    /// The progress of every achievement, by name.
    std::map<std::string_view, std::string> ReadAchievements(Driver& game) const {
        // Needs the signed-in strip on screen, since it taps the achievements picture.
        game.TapPicture(phone.achievements);
        EXPECT_TRUE(game.ShowsText(Footnote()));
        std::map<std::string_view, std::string> progress;
        for (const auto& row : achievement_table::ACHIEVEMENTS) {
            ExpectToEndByTheRightMargin(game, row.description);
            // Rows are keyed by name, so the size of the result also tells whether two
            // achievements share one.
            progress[row.name] = dialogs::ProgressOf(game, row.name);
        }
        dialogs::CloseView(game);
        return progress;
    }

    /// From the title, by way of the level map.
    std::vector<std::string> ReadRanking(Driver& game, int level) const {
        // The leaderboards button leads to the level map, where the tile picks the ranking. Two
        // things are therefore closed afterwards: first the view, then the map.
        game.TapPicture(phone.leaderboards);
        menus::TapTile(game, level);
        EXPECT_TRUE(game.ShowsText(Footnote()));
        std::vector<std::string> ranking = dialogs::Ranking(game);
        dialogs::CloseView(game);
        menus::TapClose(game);
        return ranking;
    }

    // Takes the level counted from 0 and stops at the results, still open.
    static void PlayLevel(Driver& game, int level) {
        menus::SkipTutorials();
        menus::OpenLevel(game, level);
        // Written between opening and ending the level, so that its end finds known numbers: they
        // come back as "37 / 500" and "12 / 50" in the achievements.
        Achievements::NumTotalMatches = 37;
        Achievements::NumMatch4s = 12;
        menus::EndLevel(game, 8000);
        menus::OpenChests(game);
        menus::AwaitResults(game);
    }

    static void OpenCreditsThreeTimes(Driver& game) {
        menus::AwaitTitle(game);
        menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
        for (int opening = 0; opening < 3; ++opening) {
            game.TapPicture(Assets::rollout_options_button_helpPopup);
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(game.ShowsPicture(Assets::popup_credits));
            menus::TapClose(game);
        }
    }

    const Phone& phone = GetParam();
    // Belongs to the fixture, so it outlives the Drivers that a test creates.
    DataDirectory directory;
};

TEST_P(GamesButtonTest, TheQuestionComesOnceARunUntilItIsAnsweredYes) {
    EarlierRun([&] {
        Driver game(Options());
        game.Start();
        EXPECT_TRUE(game.ShowsText(phone.service + " Sign-In"));
        EXPECT_TRUE(dialogs::Says(game, "Sign in to " + phone.service + " for leaderboards and achievements?"));
        game.TapText("No");
        // A whole level up to its results must not bring the question back within the same run.
        PlayLevel(game, 0);
        menus::TapClose(game);
        EXPECT_FALSE(dialogs::AnyOpen(game));
        EXPECT_TRUE(game.ShowsPicture(phone.signIn));
        EXPECT_FALSE(game.SavedFile(FLAG_FILE));
    });
    EarlierRun([&] {
        Driver game(Options());
        game.Start();
        // This tap needs the question to be there again, which shows that the no held for one run
        // only.
        game.TapText("Yes");
        EXPECT_TRUE(game.ShowsPicture(phone.achievements));
    });

    Driver game(Options());
    game.Start();
    EXPECT_FALSE(dialogs::AnyOpen(game));
    EXPECT_FALSE(game.ShowsPicture(phone.signIn));
    EXPECT_TRUE(game.ShowsPicture(phone.achievements));
}

TEST_P(GamesButtonTest, AfterAYesThatFailedOnlyGameCenterIsTriedAgainUnasked) {
    // Put in place before the game starts. The end of the test expects it gone after a sign-in by
    // hand, although that attempt fails too.
    directory.Write(SocialGamingManager::ERROR_BLOCK_FILE_NAME, "");
    Driver game(Options());
    auto& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
    game.Start();
    game.TapText("Yes");
    // AnswerAll fails the waiting requests and returns their names, so the list also shows that
    // nothing else was asked.
    EXPECT_THAT(service.AnswerAll(false), ElementsAre("sign in"));
    EXPECT_TRUE(game.SavedFile(FLAG_FILE));

    PlayLevel(game, 0);
    // The played level brings one new request on iOS and none on Android, where only the button
    // tries again.
    EXPECT_EQ(service.AnswerAll(false).size(), phone.device == platform::Device::IOS ? 1 : 0);

    game.TapPicture(phone.signIn);
    EXPECT_THAT(service.AnswerAll(false), ElementsAre("sign in"));
    EXPECT_FALSE(game.SavedFile(SocialGamingManager::ERROR_BLOCK_FILE_NAME));
}

TEST_P(GamesButtonTest, SigningInAtTheResultsRanksThatLevelAndTurnsBothStrips) {
    Driver game(Options());
    menus::StartAtTitle(game);
    PlayLevel(game, 3);
    // The score was made before signing in, yet it must reach the leaderboard.
    game.TapPicture(phone.signIn);
    EXPECT_TRUE(game.SavedFile(FLAG_FILE));

    game.TapPicture(phone.leaderboards);
    // Level 3 counted from 0 is the player's level 4.
    EXPECT_TRUE(game.ShowsText("Level 4"));
    EXPECT_THAT(dialogs::Ranking(game), ElementsAre("8,000"));
    dialogs::CloseView(game);

    menus::TapClose(game);
    // With the results closed, the strip beneath them must have changed as well.
    EXPECT_FALSE(game.ShowsPicture(phone.signIn));
    EXPECT_TRUE(game.ShowsPicture(phone.leaderboards));
}

TEST_P(GamesButtonTest, APlayedLevelCountsOnceHoweverOftenTheCreditsOpenAndSurvivesARestart) {
    // Expects the totals of exactly one played level at each call; counted twice, 37 would read
    // 74. "Curtain Call" is returned instead of checked, because it alone changes, from "0 / 1" to
    // "Earned" once the credits have been opened.
    const auto expectOneLevel = [&](Driver& game) {
        auto progress = ReadAchievements(game);
        EXPECT_EQ(progress.size(), 50);
        EXPECT_EQ(progress["Gem Finder"], "37 / 500");
        EXPECT_EQ(progress["Master Jeweller"], "37 / 10,000");
        EXPECT_EQ(progress["Quartet"], "Earned");
        EXPECT_EQ(progress["Foursquare"], "12 / 50");
        EXPECT_EQ(progress["Lift-Off"], "1 / 4");
        EXPECT_THAT(ReadRanking(game, 0), ElementsAre("8,000"));
        // Level 1 was never played, so its ranking stays empty.
        EXPECT_THAT(ReadRanking(game, 1), ElementsAre());
        return progress["Curtain Call"];
    };
    EarlierRun([&] {
        Driver game(Options());
        game.Start();
        game.TapText("Yes");
        PlayLevel(game, 0);
        menus::TapClose(game);
        menus::AwaitTitle(game);
        EXPECT_EQ(expectOneLevel(game), "0 / 1");
        OpenCreditsThreeTimes(game);
        EXPECT_EQ(expectOneLevel(game), "Earned");
    });

    // The new run must show the saved progress before anything is played, and three more openings
    // of the credits must not alter it.
    Driver game(Options());
    menus::StartAtTitle(game);
    EXPECT_EQ(expectOneLevel(game), "Earned");
    OpenCreditsThreeTimes(game);
    EXPECT_EQ(expectOneLevel(game), "Earned");
}

// Runs each test once per device.
INSTANTIATE_TEST_SUITE_P(
    Devices, GamesButtonTest,
    testing::Values(Phone{platform::Device::ANDROID, "Google+", Assets::googleGames_button_signIn,
                          Assets::googleGames_button_achievements, Assets::googleGames_button_leaderboards},
                    Phone{platform::Device::IOS, "Game Center", Assets::gameCenter_button_signIn,
                          Assets::gameCenter_button_achievements, Assets::gameCenter_button_leaderboards}));

} // namespace
} // namespace brisel
