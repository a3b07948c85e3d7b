/*
 * Drives the sharing client through its dialogs and checks the addresses it hands to the browser.
 * The backend records each opened address in `opened`, and Facebook's answers gather in `notices`.
 * Tweets and emails leave no Facebook notice.
 */
#include "LocalDevice.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using Kind = FacebookNotice::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalSharingTest : public testing::Test {
protected:
    LocalSharingTest() {
        // The space in the id shows that it is encoded too, as `app%201`.
        sharing.InitFacebook("app 1");
        sharing.onFacebookNotice = [this](const FacebookNotice& notice) { notices.push_back(notice.kind); };
    }

    // Must stay the first member, since the references below are bound to what it owns.
    LocalDevice device;
    SharingClient& sharing = *device.Clients().sharing;
    std::vector<std::string>& opened = device.Backend().openedUrls;
    std::vector<Kind> notices;
};

TEST_F(LocalSharingTest, ADialogShowsItsTextsAndOpensAnEncodedAddressOnlyWhenConfirmed) {
    int sheetsFinished = 0;
    sharing.onTweetSheetFinished = [&] { ++sheetsFinished; };
    sharing.ShowTweetSheet("a&b=c #1; $(é)");
    sharing.ShowFeedDialog({.title = "", .caption = "Look!", .message = "50%", .description = ""});
    sharing.ShowFriendRequestDialog("Come + play", "Hi?");
    // The dialogs were requested together and are confirmed one at a time, in the order of the
    // calls.
    for (const char* words : {"a&b=c #1; $(é)", "Look!", "Come + play"}) {
        EXPECT_TRUE(dialogs::Says(device, words)) << words;
        device.TapText("Continue");
    }
    sharing.ShowFriendRequestDialog("Come", "Hi");
    device.TapText("Cancel");

    // A `&` or `=` in a text becomes `%26` or `%3D`, so it cannot start a parameter of its own. A
    // space becomes `%20`, a plus `%2B`, and é its two UTF-8 bytes, `%C3%A9`. The cancelled
    // request adds no address.
    EXPECT_THAT(opened, ElementsAre("https://twitter.com/intent/tweet?text=a%26b%3Dc%20%231%3B%20%24%28%C3%A9%29",
                                    "https://www.facebook.com/dialog/feed?app_id=app%201&caption=Look%21&message=50%25",
                                    "https://www.facebook.com/dialog/apprequests?app_id=app%201&title=Hi%3F"
                                    "&message=Come%20%2B%20play"));
    EXPECT_THAT(notices, ElementsAre(Kind::DIALOG_FINISHED, Kind::DIALOG_FINISHED, Kind::DIALOG_CANCELLED));
    EXPECT_EQ(sheetsFinished, 1);
}

TEST_F(LocalSharingTest, WithoutABrowserTheDialogFailsAndAnAlertSaysSo) {
    device.Backend().hasBrowser = false;
    sharing.ShowFeedDialog({});
    device.TapText("Continue");
    // The tap closes the dialog at once, but the failure and its alert come with a later frame.
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_FALSE(dialogs::AnyOpen(device));
    device.Frames();
    EXPECT_THAT(notices, ElementsAre(Kind::DIALOG_FAILED));
    EXPECT_TRUE(dialogs::Says(device, "No browser"));
}

TEST_F(LocalSharingTest, TheLoginAsksForNothingAndAnswersBetweenFrames) {
    sharing.LogInToFacebook("basic_info");
    EXPECT_FALSE(sharing.IsFacebookLoggedIn());
    device.Frames();
    EXPECT_TRUE(sharing.IsFacebookLoggedIn());
    EXPECT_THAT(notices, ElementsAre(Kind::LOGGED_IN));
    EXPECT_FALSE(dialogs::AnyOpen(device));
}

TEST_F(LocalSharingTest, AnEmailBecomesAMailtoAddressInPlainText) {
    // As HTML, `<br>` turns into a line break (`%0D%0A`), a link into its text followed by its
    // address, and the unfinished tag at the end is dropped.
    sharing.ShowEmailComposer({"Hi", "", "Go:<br><a href='http://x/?a'>here</a><b", true});
    // As plain text, `<br>` stays as it is. In the recipient, all but the last `@` is encoded, so
    // `?bcc=` adds no field.
    sharing.ShowEmailComposer({"a&cc=b", "me?bcc=x@y@example.org", "<br>", false});
    EXPECT_THAT(opened, ElementsAre("mailto:?subject=Hi&body=Go%3A%0D%0Ahere%20http%3A%2F%2Fx%2F%3Fa",
                                    "mailto:me%3Fbcc%3Dx%40y@example.org?subject=a%26cc%3Db&body=%3Cbr%3E"));
}

} // namespace
} // namespace brisel::platform
