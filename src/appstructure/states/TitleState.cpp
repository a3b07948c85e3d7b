/*
 * Lays out and runs the title screen. `Initialize` shows the parts and starts the logo oversized,
 * `Update` spends its frames on shrinking it to scale 1 and only then serves the menus and the
 * prize popup, and `Deactivate` takes down what `Initialize` put up. The layout is measured once,
 * with the logo at its final scale.
 */
#include "appstructure/states/TitleState.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameData.h"

#include <algorithm>

namespace brisel {

namespace {

/// The logo's scale falls by this much a second.
constexpr double LOGO_ZOOM_SPEED = 20;
/// The room that the button column leaves between the logo and the strip, in stage heights before its scaling.
constexpr double BUTTON_COLUMN_MARGIN = 0.1;

} // namespace

void TitleState::CreateScreen() {
    _background.CreateBackground();
    _gameLogo.ApplyTexture(AppAssetStore::title_gameLogo);
    // The button column is fitted below the logo's bottom edge and above the strip, so both must
    // be in place before `CreateButtonColumn` runs.
    SetLogoScale(1);
    layout::PlaceCenter(_gamesButton, {layout::Stage().Center().x, _rolloutOptions.ToggleButton().Bounds().Center().y});
    CreateButtonColumn();
}

void TitleState::CreateButtonColumn() {
    _playButton.CreateButton(AppAssetStore::popup_powerUpSelect_button_play, &TitleState::OnPlayTap, {},
                             AppAssetStore::sound_buttonTap);
    _prizeButton.CreateButton(AppAssetStore::popup_powerUpSelect_button_prize, &TitleState::OnPrizeTap, {},
                              AppAssetStore::sound_buttonTap);
    _playButton.Initialize(&_modeElementContainer);
    _prizeButton.Initialize(&_modeElementContainer);
    // Both buttons are already in the container, so its width is known. A container 0.6 wide and a
    // button 0.4 wide give 0.3 - 0.2 = 0.1, which centres the button.
    _prizeButton.SetPosition(_modeElementContainer.RHalfWidth() - _prizeButton.RHalfWidth(),
                             _playButton.RBottom() + AppRegistry::TITLE_MODE_BUTTON_Y_OFFSET);

    const double top = _gameLogo.RBottom();
    const double bottom = _gamesButton.Ry();
    // With top 0.4, bottom 0.85 and a column 0.5 high, the scale is 0.45 / 0.6 = 0.75. The column
    // then takes 0.375 of the 0.45, and centring splits the rest evenly above and below.
    _modeElementContainer.SetScale((bottom - top) / (_modeElementContainer.RHeight() + BUTTON_COLUMN_MARGIN));
    const platform::Rect stage = layout::Stage();
    layout::PlaceCenter(_modeElementContainer, {stage.Center().x, (top + bottom) / 2 * stage.height});
}

void TitleState::Initialize() {
    // Set at each entry, so the zoom plays on every return to the title, not just the first.
    _firstVisit = true;
    AppRegistry::GameRunning = false;
    SetLogoScale(GameData::ZOOM_PIECE_ORIGINAL_SCALE);

    _background.AddToDisplayList();
    _modeElementContainer.AddToDisplayList();
    _rolloutOptions.Initialize();
    _rolloutFreeStuff.Initialize();
    _gamesButton.AddToDisplayList();
    // Comes after the strip is shown, so the first showing may still ask the sign-in question and
    // later ones may not. The other way round, it would never be asked.
    _gamesButton.ForcePopupShowOnce();
    _gameLogo.AddToDisplayList();

    Global::AudioManagerRef->PlayMusic(AppAssetStore::music_gameTheme, AudioManager::ENDLESS);
    _prizeButton.ApplyTexture(PrizePopup::IsClaimPending() ? AppAssetStore::popup_powerUpSelect_button_prize_glow
                                                           : AppAssetStore::popup_powerUpSelect_button_prize);
    Global::StageRef->AddEventListener(PrizePopup::PRIZE_CLOSED, {this, &TitleState::OnPrizeClosed});
}

void TitleState::Deactivate() {
    Global::AudioManagerRef->StopMusic(AppAssetStore::music_gameTheme);
    _gamesButton.RemoveFromDisplayList();
    _rolloutFreeStuff.RemoveFromDisplayList();
    _rolloutOptions.RemoveFromDisplayList();
    _gameLogo.RemoveFromDisplayList();
    _background.RemoveFromDisplayList();
    _modeElementContainer.RemoveFromDisplayList();
    Global::StageRef->RemoveEventListener(PrizePopup::PRIZE_CLOSED, {this, &TitleState::OnPrizeClosed});
}

void TitleState::Update() {
    // The frame that ends the zoom returns here too, so the menus get their first update one frame
    // later.
    if (_firstVisit) {
        ZoomLogo();
        return;
    }
    _rolloutOptions.Update();
    _rolloutFreeStuff.Update();
    PrizePopup::Update();
}

// Scaling changes the logo's size, so it has to be placed again each time to stay centred.
void TitleState::SetLogoScale(double scale) {
    _gameLogo.SetScale(scale);
    const platform::Rect stage = layout::Stage();
    layout::PlaceTopCenter(_gameLogo, {stage.Center().x, AppRegistry::TITLE_GAME_LOGO_Y * stage.height});
}

void TitleState::ZoomLogo() {
    // At scale 3, a frame of 0.05 seconds takes off 1 and leaves 2. From 1.4 the same frame gives
    // 0.4, which is shown as 1 and ends the zoom, so a long frame cannot shrink the logo too far.
    const double scale = _gameLogo.scaleX - LOGO_ZOOM_SPEED * Global::GameTimerRef->ElapsedSeconds();
    SetLogoScale(std::max(scale, 1.0));
    _firstVisit = scale > 1;
}

void TitleState::OnPlayTap() {
    AppRegistry::Popups->LevelSelect().AddToDisplayList();
}

void TitleState::OnPrizeTap() {
    AppRegistry::Popups->Prize().AddToDisplayList();
}

void TitleState::OnPrizeClosed() {
    // Only takes the glow away; it is put on when the screen is entered. Closing the popup without
    // claiming leaves it glowing.
    if (!PrizePopup::IsClaimPending()) {
        _prizeButton.ApplyTexture(AppAssetStore::popup_powerUpSelect_button_prize);
    }
}

} // namespace brisel
