/*
 * Builds the bottom-left corner menu and keeps the picture on its sound button current while the
 * menu runs.
 */
#include "appstructure/rollouts/OptionsRollout.h"

#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/SoundSwitch.h"

namespace brisel {

// A reference member must be bound in the initializer list, so the sound button is added there,
// ahead of the help button.
OptionsRollout::OptionsRollout()
    : CornerRollout(AppAssetStore::rollout_options_button_toggleUp, Corner::LEFT),
      _sndBtn(
          AddRolloutButton(AppAssetStore::rollout_options_button_soundOn, {this, &OptionsRollout::OnSoundToggleTap})) {
    AddRolloutButton(AppAssetStore::rollout_options_button_helpPopup, &OptionsRollout::OnInfoTap);
}

void OptionsRollout::Update() {
    CornerRollout::Update();
    // The picture is set again on each update, so a change made while the button was inactive
    // shows once it is active.
    if (_sndBtn.IsActive) {
        _sndBtn.ApplyTexture(sound_switch::Icon());
    }
}

void OptionsRollout::OnSoundToggleTap() {
    sound_switch::Toggle(_sndBtn);
}

void OptionsRollout::OnInfoTap() {
    AppRegistry::Popups->Credits().AddToDisplayList();
}

} // namespace brisel
