/*
 * Shows either a sign-in button or the game service's emblem with two buttons, and drives the
 * signing in. The constructor takes the pictures for the device and, if nobody is signed in,
 * listens for `GAMES_SIGNED_IN`. A marker file remembers consent: without it, showing the strip
 * may raise a question, and with it, showing the strip on iOS signs in directly. When the event
 * arrives, `OnSignedIn` writes the marker and swaps the buttons.
 */
#include "appstructure/social/GamesButton.h"

#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace brisel {

namespace {

/// A game service's name and pictures.
struct ServiceLook {
    std::string_view name;
    std::string_view emblem;
    std::string_view achievements;
    std::string_view leaderboards;
    std::string_view signIn;
};

// The constructor and `ServiceName()` both read from here, so the pictures and the name in the
// question belong to the same service.
ServiceLook LookOfDevice() {
    if (Global::IsAndroid()) {
        return {"Google+", AppAssetStore::googleGames_button_game, AppAssetStore::googleGames_button_achievements,
                AppAssetStore::googleGames_button_leaderboards, AppAssetStore::googleGames_button_signIn};
    }
    if (Global::IsiOS()) {
        return {"Game Center", AppAssetStore::gameCenter_button_game, AppAssetStore::gameCenter_button_achievements,
                AppAssetStore::gameCenter_button_leaderboards, AppAssetStore::gameCenter_button_signIn};
    }
    return {};
}

// The marker is written whatever comes of the sign-in, so a failed attempt does not bring the
// question back. Answering "No" writes nothing, so a later run can ask again.
void OnAgreeToSignIn() {
    Global::SocialGamingManagerRef->UserSignIn();
    save_file::CreateIfMissing(GamesButton::GAMES_REQUEST_FILENAME);
}

void OnSignInTap() {
    // A player who asks to sign in is told again why that cannot be done.
    if (Global::DataLoaderRef->CheckIfFileExists(SocialGamingManager::ERROR_BLOCK_FILE_NAME)) {
        Global::DataLoaderRef->DeleteFile(SocialGamingManager::ERROR_BLOCK_FILE_NAME);
    }
    Global::SocialGamingManagerRef->UserSignIn();
}

void OnAchievementsTap() {
    Global::SocialGamingManagerRef->ShowAchievements();
}

/// Outside a level there is no obvious leaderboard, so the player picks one on the level map.
void OnLeaderboardsTap() {
    if (AppRegistry::GameRunning) {
        Global::SocialGamingManagerRef->ShowLeaderboards(
            Leaderboards::GetLeaderboardID(AppRegistry::CurrentPlayer->CurrentLevel));
    } else {
        // Despite its name, the flag is set on Android too, as no platform is tested here. It is
        // set before the popup opens, so it already holds while the popup is being shown.
        AppRegistry::iOSLeaderboardsTapped = true;
        AppRegistry::Popups->LevelSelect().AddToDisplayList();
    }
}

} // namespace

GamesButton::GamesButton() {
    const ServiceLook look = LookOfDevice();
    _gameImage.ApplyTexture(look.emblem);
    _btnAchievements.CreateButton(look.achievements, &OnAchievementsTap);
    _btnLeaderboards.CreateButton(look.leaderboards, &OnLeaderboardsTap);
    _btnSignIn.CreateButton(look.signIn, &OnSignInTap, {}, AppAssetStore::sound_buttonTap);
    // Widths are known only once the textures are applied. With an emblem 100 wide and an
    // achievements button 80 wide, the two buttons start at 100 and 180.
    _btnAchievements.x = _gameImage.Width();
    _btnLeaderboards.x = _btnAchievements.x + _btnAchievements.Width();

    if (Global::SocialGamingManagerRef->IsUserSignedIn()) {
        SwapToServicesTextures();
    } else {
        _btnSignIn.Initialize(this);
        Global::StageRef->AddEventListener(KVREvents::GAMES_SIGNED_IN, {this, &GamesButton::OnSignedIn});
    }
}

std::string_view GamesButton::ServiceName() {
    return LookOfDevice().name;
}

void GamesButton::AddToDisplayList(platform::Container* container, bool registered) {
    if (!Global::DataLoaderRef->CheckIfFileExists(GAMES_REQUEST_FILENAME)) {
        // The question needs both the application's initial state and a strip that has not been
        // silenced by `ForcePopupShowOnce`.
        if (Global::InitialState.Matches(Global::StateManagerRef->CurrentState()) && !_popupDisabled) {
            AskToSignIn();
        }
    } else if (Global::IsiOS()) {
        Global::SocialGamingManagerRef->UserSignIn();
    }
    MobileSprite::AddToDisplayList(container, registered);
}

void GamesButton::SwapToServicesTextures() {
    // Removing each part before adding it makes a second call harmless and fixes the order of the
    // parts. The constructor calls this with nothing on display yet, so removal has to tolerate
    // absent parts.
    _btnSignIn.RemoveFromDisplayList();
    for (KitObject* part : std::initializer_list<KitObject*>{&_gameImage, &_btnAchievements, &_btnLeaderboards}) {
        part->RemoveFromDisplayList();
        part->AddToDisplayList(this);
    }
}

void GamesButton::AskToSignIn() const {
    // Without an alert service no question appears, and the sign-in button remains the way in.
    if (const auto& alerts = platform::Runtime::Get().GetServices().alerts) {
        alerts->Show({_curPlatform + " Sign-In",
                      "Sign in to " + _curPlatform + " for leaderboards and achievements?",
                      {{"No"}, {.label = "Yes", .onTap = OnAgreeToSignIn, .affirmative = true}}});
    }
}

void GamesButton::OnSignedIn() {
    // One sign-in is enough, so the listener goes, named by the same object and method as when it
    // was added. The marker also covers players who used the button and never answered the
    // question.
    Global::StageRef->RemoveEventListener(KVREvents::GAMES_SIGNED_IN, {this, &GamesButton::OnSignedIn});
    save_file::CreateIfMissing(GAMES_REQUEST_FILENAME);
    SwapToServicesTextures();
}

} // namespace brisel
