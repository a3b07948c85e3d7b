#pragma once

#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The in-game menu. Whoever opens it has already paused the game and the sound; closing it resumes both.
class PausePopup : public FramedPopup {
public:
    // Sent on the stage as the popup opens and closes.
    static constexpr std::string_view GAME_PAUSED = "gamePaused";
    static constexpr std::string_view GAME_RESUMED = "gameResumed";

    PausePopup();

private:
    void ShowContent() override;
    void OnShown() override;
    void OnClose() override;

    void OnCloseTap() override;
    void OnMenuTap();
    static void OnCreditsTap();
    void OnSoundTap();

    MobileSprite _elementContainer;
    MobileBitmap _caption;
    MobileButton _menuButton;
    MobileButton _creditsButton;
    MobileButton _soundButton;
};

} // namespace brisel
