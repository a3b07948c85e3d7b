/*
 * Builds the level's screen, sets it up for a level, runs its frames and takes it down again.
 * `Initialize` resets what the last level left and sets `GameRunning` once everything is in place;
 * `Deactivate` clears it first. In between, `Update` gives the frame to the results or the chests
 * while one of them is active, and otherwise to the level. The flags for preview and pause are
 * shared through `AppRegistry` and decide how much of a frame runs.
 */
#include "vrq2/BriselManager.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {

BriselManager::BriselManager() {
    GameRegistry::Effects = &_effectManager;
    const DisplayUtils& display = *Global::DisplayUtilsRef;

    _background.CreateBackground();
    _gameTitle.ApplyTexture(GameAssetStore::game_inGameLogo);
    _gameTitle.SetPosition(display.LeftMargin(), display.TopMargin);
    _pauseButton.CreateButton(AppAssetStore::game_button_pauseUp, {this, &BriselManager::OnPauseButtonTap});
    // So the back key pauses by the button's own rules, and not while the button is covered, as by a help's window.
    _pauseButton.Node().backControl = true;
    _pauseButton.SetPosition(display.RightMargin() - _pauseButton.RWidth(), display.TopMargin);
    CreatePowerUps();
    CreateBanners();

    // Measured between the title and the power-up toolbar, so the title must have its place by
    // now.
    GameData::CalculateGameAreaYMidpoint(_gameTitle.RBottom(), AppRegistry::PowerUpContainerRef->GetTop());
}

void BriselManager::Initialize() {
    AppRegistry::CurrentPlayer->LevelScore = 0;
    _success = false;
    // Left set from the last level, this would refuse every pause and let frames run on through
    // one.
    _gameEndTimerStarted = false;
    _resultKept = false;

    _background.AddToDisplayList();
    _gameTitle.AddToDisplayList();
    _pauseButton.Initialize();
    SetUpBoard();
    ShowPowerUps();
    StartBanners();

    // Read before it is cleared below: a level set up with the preview flag on does not start the
    // music here.
    if (!AppRegistry::ShowPreview) {
        Global::AudioManagerRef->PlayMusic(GameAssetStore::music_game_theme, AudioManager::ENDLESS);
    }
    AppRegistry::ShowPreview = false;
    AppRegistry::GamePaused = false;

    // The outlines measure the board, so this has to follow `SetUpBoard`.
    _outlines.DrawOutlines(PuzzleModeBoards::CurrentLayout());
    _outlines.AddToDisplayList();
    MatchBoard::DropPieces();
    AppRegistry::GameRunning = true;
}

/// The clock is placed against the board's frame, and the cells against the clock.
void BriselManager::SetUpBoard() {
    _board.SetDependentSettings();
    _board.AddToDisplayList();
    _gameHud.Initialize();
    _board.InstantiateNewBoard();
    _gameHud.AddToDisplayList();
}

void BriselManager::Deactivate() {
    AppRegistry::GameRunning = false;
    RemovePowerUps();
    _effectManager.ClearAllEffects();
    _effectManager.ClearScreenRestrictions();
    RemoveBanners();
    _gameHud.RemoveFromDisplayList();
    _board.RemoveFromDisplayList();
    _pauseButton.RemoveFromDisplayList();
    _gameTitle.RemoveFromDisplayList();
    _background.RemoveFromDisplayList();
    _outlines.RemoveFromDisplayList();
}

void BriselManager::Update() {
    ResultsPopup& results = AppRegistry::Popups->Results();
    MysteryBoxPopup& chests = AppRegistry::Popups->MysteryBox();
    if (!results.IsActive() && !chests.IsActive()) {
        PrizePopup::Update();
        UpdateLevel();
    }
    // Asked again after the level's step, so a popup that became active during it gets its first
    // update in the same frame.
    if (results.IsActive()) {
        results.Update();
    }
    if (chests.IsActive()) {
        chests.Update();
    }
}

// One frame of the level. A preview stops all of it, while a pause stops what comes after the
// banners.
void BriselManager::UpdateLevel() {
    if (AppRegistry::ShowPreview) {
        return;
    }
    FadeBanners();
    // Once the end has begun, a pause no longer holds the frame, so the end can run its course.
    if (AppRegistry::GamePaused && !_gameEndTimerStarted) {
        return;
    }
    _powerupSelectedTexture.Animator()->Update();
    // Comes before the clock's update in `_gameHud`, so time that runs out there is seen here in
    // the next frame.
    GameEndLogic();
    _board.Update();
    _gameHud.Update();
    _effectManager.Update();
    // While the game is busy or the time is up, the buttons are left as they are.
    if (!GameRegistry::GameBusy && !GameRegistry::Clock->Complete()) {
        AppRegistry::PowerUpContainerRef->UpdatePowerUpButtons();
    }
}

void BriselManager::OnPauseButtonTap() {
    // These two conditions bind only the button and the back key. `Pause` does not check them, so
    // a direct call also pauses a busy board or one with its help open.
    if (!_board.HelpBitmapActive() && !GameRegistry::GameBusy) {
        Pause();
    }
}

void BriselManager::Pause() const {
    // A second pause would put the popup up again. After the end has begun, `UpdateLevel` ignores
    // the pause, and the popup would lie over a level that runs on.
    if (AppRegistry::GamePaused || _gameEndTimerStarted) {
        return;
    }
    AppRegistry::GamePaused = true;
    Global::AudioManagerRef->PauseAll();
    AppRegistry::Popups->Pause().AddToDisplayList();
}

} // namespace brisel
