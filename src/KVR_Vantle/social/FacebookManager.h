#pragma once

#include "platform/services/SharingClient.h"

namespace brisel {

/// Posts, invites and opens pages on Facebook. A request that finds the player logged out asks for a login, and is
/// carried out when that succeeds.
class FacebookManager {
public:
    /// Sent on the stage when a friend-request dialog has finished.
    static constexpr std::string_view FRIEND_REQUEST_COMPLETE = "facebookFriendRequestComplete";
    /// What came with the last finished friend-request dialog.
    static inline std::string FacebookEventData;

    FacebookManager() = default;
    FacebookManager(const FacebookManager&) = delete;
    FacebookManager& operator=(const FacebookManager&) = delete;
    ~FacebookManager();

    void Initialize(std::string_view appId, std::string_view readPermissions);
    void UserLogin() const;
    void OpenPage(std::string_view address);
    void PostMessage(std::string_view title, std::string_view caption, std::string_view message,
                     std::string_view description);
    void FriendRequest(std::string_view title, std::string_view message);

private:
    enum class Action { NONE, POST_NOIMAGE, REQUEST_FRIEND, GOTO_WEB };

    void RunLoggedIn(Action action, std::function<void()> request);
    void OnNotice(const platform::FacebookNotice& notice);

    Action _pendingAction = Action::NONE;
    /// Holds its own copy of the request's texts.
    std::function<void()> _pendingRequest;
    std::string _readPermissions;
};

} // namespace brisel
