#pragma once

#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The in-game menu. Whoever opens it has already paused the game and the sound; closing it resumes both.
/// It announces its opening and closing on the stage (see `GameEvents`).
class PausePopup : public FramedPopup {
public:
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
    MobileSprite _buttonsContainer;
    MobileButton _creditsButton;
    MobileButton _soundButton;
};

} // namespace brisel
