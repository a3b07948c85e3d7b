/*
 * Lays out the pause card and handles the two ways out of it. The close button resumes the sound
 * and the game, while the menu button stops the sound and changes to the title state. Both clear
 * the shared GamePaused flag themselves. The credits and sound buttons leave the card open.
 */
#include "appstructure/popups/PausePopup.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/states/TitleState.h"
#include "appstructure/util/Layout.h"
#include "appstructure/util/SoundSwitch.h"
#include "vrq2/events/GameEvents.h"

namespace brisel {

namespace {

// In art pixels.
constexpr double CAPTION_GAP = 14;
constexpr double ROW_GAP = 18;
constexpr double BUTTON_GAP = 40;
constexpr double PADDING = 48;

} // namespace

PausePopup::PausePopup() : FramedPopup(NORMAL_DIMMING, CloseControl::PAIR) {
    _caption.ApplyTexture(AppAssetStore::popup_pause_caption);
    _menuButton.CreateButton(AppAssetStore::popup_pause_button_menu, {this, &PausePopup::OnMenuTap}, {},
                             AppAssetStore::sound_buttonTap);
    _creditsButton.CreateButton(AppAssetStore::rollout_options_button_helpPopup, &PausePopup::OnCreditsTap, {},
                                AppAssetStore::sound_buttonTap);
    _soundButton.CreateButton(AppAssetStore::rollout_options_button_soundOn, {this, &PausePopup::OnSoundTap},
                              AppAssetStore::rollout_options_button_soundOff, {}, /*toggle=*/true);

    // The row is laid out first, so that its container already has its size when the column places
    // it under the menu button.
    layout::Column{_buttonsContainer}.AddRow({&_creditsButton, &_soundButton}, BUTTON_GAP);
    layout::Column column(_elementContainer);
    column.Add(_caption).AddGap(CAPTION_GAP);
    column.Add(_menuButton).AddGap(ROW_GAP);
    column.Add(_buttonsContainer);
    FitFrameTo(_elementContainer, layout::Art(2 * PADDING));
}

void PausePopup::ShowContent() {
    Show(_elementContainer);
    Show(_menuButton, &_elementContainer);
    Show(_creditsButton, &_buttonsContainer);
    Show(_soundButton, &_buttonsContainer);
    // The swap is relative: it gives the muted face only if the button shows its sound-on face at
    // this point.
    if (sound_switch::IsMuted()) {
        _soundButton.SwapTexture();
    }
}

void PausePopup::OnShown() {
    Global::StageRef->DispatchEvent(GameEvents::GAME_PAUSED);
}

void PausePopup::OnClose() {
    Global::StageRef->DispatchEvent(GameEvents::GAME_RESUMED);
}

void PausePopup::OnCloseTap() {
    RemoveFromDisplayList();
    Global::AudioManagerRef->ResumeAll();
    AppRegistry::GamePaused = false;
}

// This path does not go through OnCloseTap, so it has to clear GamePaused itself, or the flag
// would stay set after leaving the game. The paused sounds are stopped instead of resumed.
void PausePopup::OnMenuTap() {
    RemoveFromDisplayList();
    Global::AudioManagerRef->StopAll();
    AppRegistry::GamePaused = false;
    Global::StateManagerRef->ChangeState<TitleState>();
}

// The credits are looked up at the tap, not in the constructor, where the container is not yet
// published.
void PausePopup::OnCreditsTap() {
    AppRegistry::Popups->Credits().AddToDisplayList();
}

void PausePopup::OnSoundTap() {
    sound_switch::Toggle(_soundButton);
}

} // namespace brisel
