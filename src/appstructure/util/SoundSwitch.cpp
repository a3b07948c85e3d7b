/*
 * Derives the button's picture and the chime from the global volume, where zero means muted, so no
 * separate flag can disagree with it.
 */
#include "appstructure/util/SoundSwitch.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/input/MobileButton.h"
#include "appstructure/repositories/AppAssetStore.h"

namespace brisel::sound_switch {

bool IsMuted() {
    return AudioManager::GlobalVolume() == 0;
}

std::string_view Icon() {
    return IsMuted() ? AppAssetStore::rollout_options_button_soundOff : AppAssetStore::rollout_options_button_soundOn;
}

void Toggle(MobileButton& button) {
    Global::AudioManagerRef->ToggleVolume();
    button.ApplyTexture(Icon());
    // Asked after the toggle, so the chime sounds only when the volume is back.
    if (!IsMuted()) {
        Global::AudioManagerRef->PlaySound(AppAssetStore::sound_audioEnable);
    }
}

} // namespace brisel::sound_switch
