#pragma once

#include "KVR_Vantle/input/MobileButton.h"
#include "KVR_Vantle/state/StateBase.h"
#include "appstructure/rollouts/FreeStuffRollout.h"
#include "appstructure/rollouts/OptionsRollout.h"
#include "appstructure/social/GamesButton.h"
#include "appstructure/util/TitleBackground.h"

#include <memory>

namespace brisel {

class Player;
class PopupContainer;
class PowerUpContainer;

/// The title screen. As the first state, its constructor also sets up the application's data, and it owns the
/// single objects that `AppRegistry` publishes.
class TitleState : public StateBase {
public:
    TitleState();
    ~TitleState() override;

    void Initialize() override;
    /// Leaves open popups where they are.
    void Deactivate() override;
    void Update() override;

private:
    void CreateScreen();
    void CreateButtonColumn();
    void SetUpApplication();

    void SetLogoScale(double scale);
    void ZoomLogo();
    static void OnPlayTap();
    static void OnPrizeTap();
    void OnPrizeClosed();

    TitleBackground _background;
    MobileBitmap _gameLogo;
    OptionsRollout _rolloutOptions;
    FreeStuffRollout _rolloutFreeStuff;
    GamesButton _gamesButton;
    MobileSprite _modeElementContainer;
    MobileButton _playButton;
    MobileButton _prizeButton;
    /// The logo is still zooming in, and nothing else moves.
    bool _firstVisit = true;

    std::unique_ptr<Player> _player;
    std::unique_ptr<PopupContainer> _popups;
    std::unique_ptr<PowerUpContainer> _powerUpContainer;
};

} // namespace brisel
