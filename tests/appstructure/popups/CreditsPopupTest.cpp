/*
 * Opens the credits from the options rollout and checks their scrolling, their closing and the
 * achievement tied to them. Positions are read from the pictures on the stage, so drags and wheel
 * turns are judged by how far the credits picture moves. A scripted game service stands in for the
 * real one, collecting requests until a test answers them.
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

class CreditsPopupTest : public testing::Test {
protected:
    // Leaves the rollout open, which Open() needs to find the help button.
    CreditsPopupTest() {
        menus::StartAtTitle(game);
        menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
    }

    void Open() { game.TapPicture(Assets::rollout_options_button_helpPopup); }
    platform::Rect BoundsOf(std::string_view picture) { return game.Pictures(picture).at(0)->StageBounds(); }

    Driver game;
    // Must stay declared after game, because members are built in order of declaration and this
    // one uses the game's runtime.
    ScriptedGameService& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
};

TEST_F(CreditsPopupTest, TheCreditsScrollToTheirEndAndOpenAtTheTopAgain) {
    Open();
    const platform::Rect frame = BoundsOf(Assets::popup_frame_midOpaque);
    const double top = BoundsOf(Assets::popup_credits).y;
    // Four drags of 600 pixels run into the end, where the gap below the credits equals the gap
    // above them at the start.
    for (int drag = 0; drag < 4; ++drag) {
        game.Drag({320, 780}, {320, 180});
    }
    EXPECT_EQ(frame.Bottom() - BoundsOf(Assets::popup_credits).Bottom(), top - frame.y);

    menus::TapClose(game);
    Open();
    EXPECT_EQ(BoundsOf(Assets::popup_credits).y, top);
}

TEST_F(CreditsPopupTest, TheCloseButtonClicksAndTheAreaAroundItClosesSilently) {
    // Ten pixels left of the button's picture still closes but makes no click; ten pixels inside
    // it clicks once.
    for (const auto& [inset, clicks] : {std::pair{-10, 0}, std::pair{10, 1}}) {
        Open();
        const int before = game.Sounds().TimesPlayed(Assets::sound_buttonTap);
        const platform::Rect button = BoundsOf(Assets::popup_common_button_closeUp);
        game.Tap(platform::Point{button.x + inset, button.Center().y});
        EXPECT_FALSE(game.ShowsPicture(Assets::popup_credits));
        EXPECT_EQ(game.Sounds().TimesPlayed(Assets::sound_buttonTap) - before, clicks);
    }
}

TEST_F(CreditsPopupTest, TheAchievementIsSentWhileSignedInUntilItIsConfirmed) {
    const auto requestsOfAnOpening = [&](bool succeeded) {
        Open();
        menus::TapClose(game);
        return service.AnswerAll(succeeded);
    };
    // Signed out, nothing is sent. Once signed in, a failed answer lets the next opening send the
    // request again, and a confirmed one ends it.
    EXPECT_THAT(requestsOfAnOpening(true), ElementsAre());
    service.signedIn = true;
    EXPECT_THAT(requestsOfAnOpening(false), ElementsAre("unlock brisel.awesome_dudes"));
    EXPECT_THAT(requestsOfAnOpening(true), ElementsAre("unlock brisel.awesome_dudes"));
    EXPECT_THAT(requestsOfAnOpening(true), ElementsAre());
}

TEST_F(CreditsPopupTest, ADragThatEndsBelowTheFrameLeavesTheCreditsToAFingerThatOnlyPassesOver) {
    Open();
    const double top = BoundsOf(Assets::popup_credits).y;
    game.Press({320, 600});
    game.MoveTo({320, 500});
    // The finger leaves the frame downwards, so only the first 100 pixels count, and the release
    // out there must still end the drag.
    game.MoveTo({320, 900});
    game.Release({320, 900});
    EXPECT_EQ(BoundsOf(Assets::popup_credits).y, top - 100);

    // Pressed away from the credits: the move from 500 to 300 would scroll by 200 if the earlier
    // drag were still alive.
    game.Press({320, 60});
    game.MoveTo({320, 500});
    game.MoveTo({320, 300});
    game.Release({320, 300});
    EXPECT_EQ(BoundsOf(Assets::popup_credits).y, top - 100);
}

TEST_F(CreditsPopupTest, TheWheelScrollsTheCreditsAnEighthOfTheViewANotchUpToTheirEndsButNotOverTheFrame) {
    Open();
    const platform::Rect frame = BoundsOf(Assets::popup_frame_midOpaque);
    const double top = BoundsOf(Assets::popup_credits).y;
    // The visible height is the frame without its equal margins above and below.
    const double view = frame.height - 2 * (top - frame.y);
    game.Wheel({320, 480}, 1);
    EXPECT_EQ(BoundsOf(Assets::popup_credits).y, top - view / 8);
    game.Wheel({320, 480}, 100);
    EXPECT_EQ(BoundsOf(Assets::popup_credits).Bottom(), top + view);
    // Ten pixels inside the frame's left edge is border, not credits, so this notch must not
    // scroll back.
    game.Wheel({frame.x + 10, 480}, -1);
    EXPECT_EQ(BoundsOf(Assets::popup_credits).Bottom(), top + view);
    game.Wheel({320, 480}, -100);
    EXPECT_EQ(BoundsOf(Assets::popup_credits).y, top);
}

} // namespace
} // namespace brisel
