#include "appstructure/social/RatingQuestion.h"

#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Dialogs.h"
#include "support/EarlierRun.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using testing::ElementsAre;

/// More than are needed for the question to come.
constexpr int PATIENCE = 8;
constexpr int NEVER = 0;
/// Among the answers, a press of the back key.
constexpr std::string_view BACK_KEY = "(back key)";

void StartPlaying(Driver& game) {
    menus::StartAtTitle(game);
    menus::SkipTutorials();
    menus::OpenLevel(game, 0);
}

void Retry(Driver& game) {
    game.TapPicture(AppAssetStore::popup_results_button_tryAgain);
}

/// Loses the running level until the question comes, and returns at which of the results it came.
int ResultsUntilAsked(Driver& game, int patience = PATIENCE) {
    for (int results = 1; results <= patience; ++results) {
        menus::EndLevel(game, 0);
        if (dialogs::Says(game, "We hope you're having fun with Brisel?")) {
            return results;
        }
        Retry(game);
    }
    return NEVER;
}

class RatingQuestionTest : public testing::TestWithParam<platform::Device> {
protected:
    /// Starts a run of its own, and plays it from the first level on.
    void PlayRun(const std::function<void(Driver&)>& play) {
        EarlierRun([&] {
            Driver game({.device = GetParam(), .dataDirectory = directory.Path()});
            StartPlaying(game);
            play(game);
        });
    }

    /// Gives the answers, and expects these addresses to open and the next run to ask at that result.
    void Expect(std::initializer_list<std::string_view> answers, const std::vector<std::string>& opened, int next) {
        PlayRun([&](Driver& game) {
            ASSERT_EQ(ResultsUntilAsked(game), 6);
            for (const std::string_view answer : answers) {
                answer == BACK_KEY ? game.PressBack() : game.TapText(answer);
            }
            // The frame that tells whether the page opened.
            game.Frames();
            EXPECT_FALSE(dialogs::AnyOpen(game));
            EXPECT_EQ(game.Backend().openedUrls, opened);
        });
        PlayRun([&](Driver& game) { EXPECT_EQ(ResultsUntilAsked(game), next); });
    }

    bool EndedForGood() const { return directory.Read(RatingQuestion::RATE_FILE_NAME).has_value(); }

    DataDirectory directory;
};

TEST_P(RatingQuestionTest, TheSixthResultsAskEvenAcrossRunsAndSoDoTheNextWhileNothingIsAnswered) {
    PlayRun([](Driver& game) { EXPECT_EQ(ResultsUntilAsked(game, 3), NEVER); });
    PlayRun([](Driver& game) { EXPECT_EQ(ResultsUntilAsked(game), 3); });
    PlayRun([](Driver& game) { EXPECT_EQ(ResultsUntilAsked(game), 1); });
}

TEST_P(RatingQuestionTest, RateNowOpensTheDevicesStoreAndEndsIt) {
    const bool ios = GetParam() == platform::Device::IOS;
    Expect({"Yes", "Rate Now"}, {std::string(ios ? AppRegistry::APP_URL_IOS : AppRegistry::APP_URL_ANDROID)}, NEVER);
    EXPECT_TRUE(EndedForGood());
}

TEST_P(RatingQuestionTest, RateLaterPutsItOff) {
    Expect({"Yes", "Rate Later"}, {}, 6);
    EXPECT_FALSE(EndedForGood());
}

TEST_P(RatingQuestionTest, NeverAskAgainEndsIt) {
    Expect({"Yes", "Never Ask Again"}, {}, NEVER);
}

TEST_P(RatingQuestionTest, NoEndsItAndOffersAnEmailToSupport) {
    Expect({"No", "OK"}, {"mailto:support@example.org?subject=Problem%20with%20Brisel"}, NEVER);
    EXPECT_TRUE(EndedForGood());
}

TEST_P(RatingQuestionTest, TheEmailCanBeDeclined) {
    Expect({"No", "No"}, {}, NEVER);
}

// Closed unanswered, the question is open as before, and the next results ask it again, in the next run or this one.
TEST_P(RatingQuestionTest, TheBackKeyClosesItUnansweredSoThatTheNextResultsAskAgain) {
    Expect({BACK_KEY}, {}, 1);
    PlayRun([&](Driver& game) {
        ASSERT_EQ(ResultsUntilAsked(game), 1);
        game.PressBack();
        game.Frames(2);
        EXPECT_FALSE(dialogs::AnyOpen(game));
        EXPECT_TRUE(game.ShowsPicture(AppAssetStore::popup_results_button_tryAgain)) << "the results beneath stay";
        Retry(game);
        EXPECT_EQ(ResultsUntilAsked(game), 1);
    });
    EXPECT_FALSE(EndedForGood());
}

// The dialogs that follow an answer keep the back key's usual meaning: their first declining answer.
TEST_P(RatingQuestionTest, TheBackKeyDeclinesTheEmailThatFollowsANo) {
    Expect({"No", BACK_KEY}, {}, NEVER);
    EXPECT_TRUE(EndedForGood());
}

TEST_P(RatingQuestionTest, TheBackKeyPutsOffTheRatingThatFollowsAYes) {
    Expect({"Yes", BACK_KEY}, {}, 6);
    EXPECT_FALSE(EndedForGood());
}

INSTANTIATE_TEST_SUITE_P(Devices, RatingQuestionTest,
                         testing::Values(platform::Device::ANDROID, platform::Device::IOS));

TEST(RatingQuestionWhenDueTest, NoEmailOpensWhileTheStarsFlyIn) {
    Driver game;
    Install<ScriptedRating>(game.GetRuntime().GetServices().rating).conditionsMet = true;
    StartPlaying(game);
    menus::EndLevel(game, 8000);
    game.TapText("No");
    EXPECT_TRUE(game.ShowsText("We're sorry!"));
    game.TapText("OK");
    EXPECT_THAT(game.Backend().openedUrls, ElementsAre());
}

TEST(RatingQuestionWhenDueTest, WithoutAlertsThePromptItselfAsks) {
    Driver game;
    game.GetRuntime().GetServices().alerts.reset();
    auto& rating = Install<ScriptedRating>(game.GetRuntime().GetServices().rating);
    rating.conditionsMet = true;
    StartPlaying(game);
    menus::EndLevel(game, 0);
    EXPECT_THAT(rating.shown, ElementsAre(testing::Field(&platform::RatingTexts::title, "Please rate our app!")));
    EXPECT_EQ(rating.events, 0);
}

} // namespace
} // namespace brisel
