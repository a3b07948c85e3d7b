/*
 * Checks the share row of the results popup against a scripted sharing service that records what
 * it is given. The service is set up first, then OpenResults plays level 0 to the wanted score,
 * and the test taps or measures the row. The cases cover the shared texts, a missing channel and a
 * device with no sharing at all.
 */
#include "appstructure/repositories/AppAssetStore.h"
#include "platform/display/Image.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using Assets = AppAssetStore;
using testing::ElementsAre;

// From left to right, with the caption first: TapEveryChannel skips that entry, while the test
// without sharing looks for all four.
constexpr std::array ROW{Assets::popup_results_captionShare, Assets::popup_results_button_shareFacebook,
                         Assets::popup_results_button_shareTwitter, Assets::popup_results_button_shareEmail};

class ShareRowTest : public testing::Test {
protected:
    void OpenResults(std::uint32_t score) {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
        menus::OpenLevel(game, 0);
        // Returns without waiting for the results to settle, so a test can still tap while the
        // stars fly.
        menus::EndLevel(game, score);
    }

    void TapEveryChannel() {
        for (const std::string_view button : std::span(ROW).subspan(1)) {
            game.TapPicture(button);
        }
    }

    Driver game;
    // Declared after game, because members are initialised in that order and this one installs
    // itself into game's services.
    ScriptedSharing& sharing = Install<ScriptedSharing>(game.GetRuntime().GetServices().sharing);
};

TEST_F(ShareRowTest, EachChannelSharesTheScoreOnceTheStarsHaveLanded) {
    sharing.loggedIn = true;
    OpenResults(8000);
    // These early taps must share nothing. Both rounds together leave one entry in each list, so
    // only the second round counted.
    TapEveryChannel();
    menus::AwaitResults(game);
    TapEveryChannel();

    EXPECT_THAT(sharing.posts, ElementsAre(platform::FeedPost{"", "Caption!", "", ""}));
    EXPECT_THAT(sharing.tweets,
                ElementsAre("I got 8000 points in Brisel! You can join in on the fun too! Get it on Android and iOS!"));
    EXPECT_THAT(sharing.emails,
                ElementsAre(platform::Email{
                    "Join me on Brisel!", "",
                    "I got 8000 points in Brisel! You can join in on the fun too at:<br>"
                    "Android: <a href='https://example.org/brisel/android'>Tap here to go to the Google Play Store!</a>"
                    "<br>iOS: <a href='https://example.org/brisel/ios'>Tap here to go to the iOS App Store!</a>",
                    true}));
}

TEST_F(ShareRowTest, AMissingChannelLeavesNoGapAndTheRowStaysCentred) {
    sharing.hasFacebook = false;
    OpenResults(0);
    EXPECT_FALSE(game.ShowsPicture(Assets::popup_results_button_shareFacebook));

    const auto bounds = [&](std::string_view picture) { return game.Pictures(picture).at(0)->StageBounds(); };
    const platform::Rect caption = bounds(Assets::popup_results_captionShare);
    const platform::Rect tweet = bounds(Assets::popup_results_button_shareTwitter);
    const platform::Rect email = bounds(Assets::popup_results_button_shareEmail);
    // The gap before the Twitter button equals the gap after it, so the row has closed up where
    // Facebook would stand.
    EXPECT_EQ(tweet.x - caption.Right(), email.x - tweet.Right());
    EXPECT_EQ(caption.Center().y, email.Center().y);
    // Caption and email are the ends of the row, so their union spans all of it; its middle may
    // miss 320 by at most 1.
    EXPECT_NEAR(caption.Union(email).Center().x, 320, 1);
}

TEST_F(ShareRowTest, ADeviceWithoutSharingHasNoRow) {
    // From here on the sharing member must not be used, as its service has been taken away.
    game.GetRuntime().GetServices().sharing.reset();
    OpenResults(0);
    for (const std::string_view picture : ROW) {
        EXPECT_FALSE(game.ShowsPicture(picture)) << picture;
    }
}

} // namespace
} // namespace brisel
