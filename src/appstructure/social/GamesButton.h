#pragma once

#include "KVR_Vantle/input/MobileButton.h"

namespace brisel {

/// The strip that connects the player to the game service: a sign-in button, and once the player has signed in, the
/// service's emblem with its achievements and leaderboards.
class GamesButton : public MobileSprite {
public:
    /// Exists once the player has agreed to sign in, or has signed in.
    static constexpr std::string_view GAMES_REQUEST_FILENAME = "gamesSignInRequestShown";

    GamesButton();

    /// What the player calls this device's game service; empty where there is none.
    static std::string_view ServiceName();

    /// May ask the player to sign in, or sign in a player who has agreed before.
    void AddToDisplayList(platform::Container* container = nullptr, bool registered = false) override;
    /// No later showing of this strip asks the sign-in question.
    void ForcePopupShowOnce() { _popupDisabled = true; }
    /// Puts the emblem and its two buttons in the place of the sign-in button, for the rest of the run.
    void SwapToServicesTextures();

private:
    void AskToSignIn() const;
    void OnSignedIn();

    std::string _curPlatform{ServiceName()};
    bool _popupDisabled = false;
    MobileBitmap _gameImage;
    MobileButton _btnAchievements;
    MobileButton _btnLeaderboards;
    MobileButton _btnSignIn;
};

} // namespace brisel
