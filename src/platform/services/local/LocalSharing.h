#pragma once

#include "platform/Tracked.h"
#include "platform/services/SharingClient.h"

#include <memory>
#include <vector>

namespace brisel::platform {

class DialogQueue;
class Runtime;

/// Sharing through the system's browser and mail program. It never talks to a network itself: a dialog shows what
/// would be shared, and hands it over once the player agrees.
class LocalSharing : public SharingClient, public Tracked {
public:
    LocalSharing(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs);

    void Create() override {}

    bool IsFacebookSupported() const override { return true; }
    void InitFacebook(std::string_view appId) override { _appId = appId; }
    bool IsFacebookLoggedIn() const override { return _loggedIn; }
    /// Asks for nothing: it is in the browser that the player really logs in.
    void LogInToFacebook(std::string_view readPermissions) override;
    void ShowFeedDialog(const FeedPost& post) override;
    void ShowFriendRequestDialog(std::string_view message, std::string_view title) override;

    bool IsTweetSheetAvailable() const override { return true; }
    void ShowTweetSheet(std::string_view text) override;

    bool IsEmailAvailable() const override { return true; }
    void ShowEmailComposer(const Email& email) override;

private:
    /// How a dialog ended, in the terms of the Facebook notices.
    using Outcome = FacebookNotice::Kind;

    struct Offer {
        std::string_view title;
        std::string_view network;
        /// What will be shared; the empty ones are left out.
        std::vector<std::string_view> texts;
        std::string address;
    };

    void ShowOffer(const Offer& offer, void (LocalSharing::*onEnd)(Outcome) const);
    void NotifyFacebook(FacebookNotice::Kind kind) const;
    void NotifyTweetSheet(Outcome outcome) const;

    Runtime& _runtime;
    std::shared_ptr<DialogQueue> _dialogs;
    std::string _appId;
    bool _loggedIn = false;
};

} // namespace brisel::platform
