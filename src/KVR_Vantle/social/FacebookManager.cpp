/*
 * Sends requests to Facebook through the platform's sharing client and holds one back while the
 * player is logged out. The public methods wrap their work in a closure for RunLoggedIn, which
 * runs it at once or stores it and starts a login. The notice of a successful login then runs the
 * stored closure. Initialize has to come first, because it installs the handler that receives
 * these notices.
 */
#include "KVR_Vantle/social/FacebookManager.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/util/Notify.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace brisel {
namespace {

platform::SharingClient* Client() {
    return platform::Runtime::Get().GetServices().sharing.get();
}

bool IsAvailable() {
    return Client() != nullptr && Client()->IsFacebookSupported();
}

bool RequireAvailable() {
    if (!IsAvailable()) {
        NotifyPlayer("Your device does not currently support Facebook.");
    }
    return IsAvailable();
}

} // namespace

FacebookManager::~FacebookManager() {
    // The handler captures this object, so it must not outlive it.
    if (platform::SharingClient* client = Client()) {
        client->onFacebookNotice = nullptr;
    }
}

void FacebookManager::Initialize(std::string_view appId, std::string_view readPermissions) {
    if (Client() != nullptr && (Global::IsAndroid() || Global::IsiOS())) {
        Client()->InitFacebook(appId);
        Client()->onFacebookNotice = [this](const platform::FacebookNotice& notice) { OnNotice(notice); };
        _readPermissions = readPermissions;
    }
    _pendingAction = Action::NONE;
    _pendingRequest = nullptr;
}

void FacebookManager::UserLogin() const {
    Client()->LogInToFacebook(_readPermissions);
}

// Without Facebook support the page is still opened, just without a login and without a message to
// the player.
void FacebookManager::OpenPage(std::string_view address) {
    if (IsAvailable()) {
        RunLoggedIn(Action::GOTO_WEB, [page = std::string(address)] { Global::OpenURL(page); });
    } else {
        Global::OpenURL(address);
    }
}

void FacebookManager::PostMessage(std::string_view title, std::string_view caption, std::string_view message,
                                  std::string_view description) {
    if (RequireAvailable()) {
        const platform::FeedPost post{std::string(title), std::string(caption), std::string(message),
                                      std::string(description)};
        RunLoggedIn(Action::POST_NOIMAGE, [post] { Client()->ShowFeedDialog(post); });
    }
}

void FacebookManager::FriendRequest(std::string_view title, std::string_view message) {
    if (RequireAvailable()) {
        // Also when logged in: the end of the dialog is recognised by it.
        _pendingAction = Action::REQUEST_FRIEND;
        _pendingRequest = [text = std::string(message), heading = std::string(title)] {
            Client()->ShowFriendRequestDialog(text, heading);
        };
        // The closure is passed by value, so RunLoggedIn can assign its copy back to the same
        // member.
        RunLoggedIn(_pendingAction, _pendingRequest);
    }
}

void FacebookManager::RunLoggedIn(Action action, std::function<void()> request) {
    if (Client()->IsFacebookLoggedIn()) {
        request();
        return;
    }
    // There is room for one waiting request: of two made while logged out, the second replaces the
    // first. Both members are set before the login starts, so they are ready whenever its notice
    // arrives.
    _pendingAction = action;
    _pendingRequest = std::move(request);
    UserLogin();
}

void FacebookManager::OnNotice(const platform::FacebookNotice& notice) {
    using enum platform::FacebookNotice::Kind;
    if (notice.kind == LOGGED_IN && _pendingRequest) {
        _pendingRequest();
    } else if (notice.kind == DIALOG_FINISHED && _pendingAction == Action::REQUEST_FRIEND) {
        // Stored before the event is sent, so that listeners can read it while they handle the
        // event.
        FacebookEventData = notice.data;
        Global::StageRef->DispatchEvent(FRIEND_REQUEST_COMPLETE);
    }
}

} // namespace brisel
