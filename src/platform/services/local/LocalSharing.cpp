/*
 * Turns what the game wants to share into an address and hands it to the system's browser or mail
 * program. Posts, friend requests and tweets first pass through a dialog, where Continue opens the
 * address and either button leads to a notice through the callback chosen for that kind of offer.
 * Logging in only sets a flag that lasts as long as this object, and email skips both dialog and
 * notice.
 */
#include "platform/services/local/LocalSharing.h"

#include "platform/Runtime.h"
#include "platform/services/local/ShareAddress.h"
#include "platform/services/local/ui/AlertDialog.h"

#include <utility>

namespace brisel::platform {

LocalSharing::LocalSharing(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs)
    : _runtime(runtime), _dialogs(std::move(dialogs)) {}

void LocalSharing::LogInToFacebook(std::string_view /*readPermissions*/) {
    // Posted instead of done at once, so the caller gets back control before the flag changes and
    // the notice arrives.
    _runtime.Post(*this, [this] {
        _loggedIn = true;
        NotifyFacebook(FacebookNotice::Kind::LOGGED_IN);
    });
}

void LocalSharing::ShowFeedDialog(const FeedPost& post) {
    ShowOffer({"Write a post",
               "Facebook",
               {post.title, post.caption, post.message, post.description},
               share_address::FeedDialog(_appId, post)},
              &LocalSharing::NotifyFacebook);
}

void LocalSharing::ShowFriendRequestDialog(std::string_view message, std::string_view title) {
    ShowOffer({title, "Facebook", {message}, share_address::FriendRequestDialog(_appId, message, title)},
              &LocalSharing::NotifyFacebook);
}

void LocalSharing::ShowTweetSheet(std::string_view text) {
    ShowOffer({"Write a post", "Twitter", {text}, share_address::Tweet(text)}, &LocalSharing::NotifyTweetSheet);
}

void LocalSharing::ShowEmailComposer(const Email& email) {
    _runtime.OpenUrl(share_address::MailTo(email));
}

void LocalSharing::ShowOffer(const Offer& offer, void (LocalSharing::*onEnd)(Outcome) const) {
    std::string message;
    for (const std::string_view text : offer.texts) {
        if (!text.empty()) {
            message.append("“").append(text).append("”\n");
        }
    }
    message.append("\nOpen ").append(offer.network).append(" in your browser?");

    // The answers run after this call has returned, when the offer and the texts its views point
    // to may be gone, so the address is captured by value.
    const auto cancel = [this, onEnd] { (this->*onEnd)(Outcome::DIALOG_CANCELLED); };
    // The dialog ends when the browser has taken the address, or has been found missing.
    const auto open = [this, onEnd, address = offer.address] {
        _runtime.OpenUrl(address, *this, [this, onEnd](bool opened) {
            (this->*onEnd)(opened ? Outcome::DIALOG_FINISHED : Outcome::DIALOG_FAILED);
        });
    };
    // The queue is shared and can outlive this object, so each answer is tied to the object's
    // life.
    _dialogs->Show(AlertDialog({std::string(offer.title),
                                message,
                                {{"Cancel", IfAlive(*this, cancel)},
                                 {.label = "Continue", .onTap = IfAlive(*this, open), .affirmative = true}}}));
}

void LocalSharing::NotifyFacebook(FacebookNotice::Kind kind) const {
    // The callback may be unset, and the notice is then dropped.
    if (onFacebookNotice) {
        onFacebookNotice({kind});
    }
}

/// The sheet has one notice for every way in which it can end.
void LocalSharing::NotifyTweetSheet(Outcome /*outcome*/) const {
    if (onTweetSheetFinished) {
        onTweetSheetFinished();
    }
}

} // namespace brisel::platform
