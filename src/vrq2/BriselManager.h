#pragma once

#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "KVR_Vantle/input/MobileButton.h"
#include "KVR_Vantle/state/StateBase.h"
#include "appstructure/util/GameBackground.h"
#include "vrq2/BriselHUD.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/core/Outlines.h"

#include <string_view>

namespace brisel {

/// The state that runs one level, from its set-up to its results. It owns everything on the game screen but the
/// power-up toolbar, and orders the steps of a frame.
class BriselManager : public StateBase {
public:
    BriselManager();

    /// Starts the player's current level.
    void Initialize() override;
    /// Leaves the level at whatever point it has reached.
    void Deactivate() override;
    void Update() override;

    /// Pauses the level and its sound behind the pause popup, unless it is paused already or its end has begun.
    void Pause() const;

    /// The clock has run out on an idle board.
    bool LevelEndBegun() const { return _gameEndTimerStarted; }
    const MatchBoard& Board() const { return _board; }

private:
    // The screen and the frame: BriselManager.cpp.
    void SetUpBoard();
    void UpdateLevel();
    void OnPauseButtonTap();

    // The banners: BriselManagerBanners.cpp.
    void CreateBanners();
    void StartBanners();
    void RemoveBanners();
    void FadeBanners();
    void ShowBanner(std::string_view text, double alpha);
    void OnStuckBoard();
    void OnLowMoves();
    void OnMoveHelp();

    // The power-ups: BriselManagerPowerUps.cpp.
    void CreatePowerUps();
    void ShowPowerUps();
    void RemovePowerUps();
    void UsePowerUp(platform::Event& event);
    void StartAiming();
    void ClearPowerUpChoice();
    void MatchButtonToChoice(std::string_view id) const;
    void UseBoardBreaker();
    void UseExtendPlay();
    void OnPowerupAreaTouch(platform::TouchEvent& tap);
    /// Gives the aimed power-up back unused.
    void AbortPowerup() { ClearPowerUpChoice(); }
    void SpendPowerUp();

    // The level end: BriselManagerLevelEnd.cpp.
    void GameEndLogic();
    void BeginLevelEnd();
    void FinishLevelEnd();
    void KeepResult();

    // The outlines measure the board, so it is built first.
    MatchBoard _board;
    BriselHUD _gameHud;
    EffectManager _effectManager;
    Outlines _outlines;
    GameBackground _background;
    MobileSprite _gameTitle;
    MobileButton _pauseButton;

    /// The banner across the middle of the screen.
    MobileText _text;
    /// Sets the banner off from the jewels beneath it.
    MobileTextOutline _textOutline;
    MobileBitmap _moveHelpArrow;

    /// Lies over the board while a power-up is being aimed, so that a tap aims it and no piece can be moved.
    MobileSprite _powerupTouchArea;
    /// Pulses behind the button of the power-up that is being aimed.
    MobileBitmap _powerupSelectedTexture;
    /// The id of the power-up that is being aimed; empty for none.
    std::string_view _powerupSelected;

    StopWatch _gameEndDelay;
    bool _gameEndTimerStarted = false;
    /// The result has been kept and the chests offered: both happen once, in the first frame after the delay.
    bool _resultKept = false;
    bool _success = false;
};

} // namespace brisel
