#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brisel::platform {

struct FacebookNotice {
    enum class Kind {
        DIALOG_CANCELLED,
        DIALOG_FAILED,
        DIALOG_FINISHED,
        LOGGED_IN,
        LOGGED_OUT,
        LOGIN_CANCELLED,
        LOGIN_FAILED,
        REQUEST_FAILED,
        REQUEST_RESPONSE,
    };

    Kind kind = Kind::LOGGED_IN;
    /// Whatever the client has to say about a finished dialog.
    std::string data{};
};

struct FeedPost {
    std::string title;
    std::string caption;
    std::string message;
    std::string description;

    bool operator==(const FeedPost&) const = default;
};

struct Email {
    std::string subject;
    /// Empty, or one address.
    std::string recipients;
    std::string body;
    bool isHtml = false;

    bool operator==(const Email&) const = default;
};

/// The device's client for the social networks and for e-mail. Its notices arrive between frames.
class SharingClient {
public:
    virtual ~SharingClient() = default;

    /// Starts the client; comes before every request.
    virtual void Create() = 0;

    virtual bool IsFacebookSupported() const = 0;
    virtual void InitFacebook(std::string_view appId) = 0;
    virtual bool IsFacebookLoggedIn() const = 0;
    virtual void LogInToFacebook(std::string_view readPermissions) = 0;
    virtual void ShowFeedDialog(const FeedPost& post) = 0;
    virtual void ShowFriendRequestDialog(std::string_view message, std::string_view title) = 0;

    virtual bool IsTweetSheetAvailable() const = 0;
    virtual void ShowTweetSheet(std::string_view text) = 0;

    virtual bool IsEmailAvailable() const = 0;
    virtual void ShowEmailComposer(const Email& email) = 0;

    /// These hear the notices; each may be empty.
    std::function<void(const FacebookNotice&)> onFacebookNotice;
    std::function<void()> onTweetSheetFinished;
};

} // namespace brisel::platform
