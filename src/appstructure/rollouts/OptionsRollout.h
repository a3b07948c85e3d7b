#pragma once

#include "appstructure/rollouts/CornerRollout.h"

namespace brisel {

/// The title screen's bottom-left menu: the sound switch and the credits.
class OptionsRollout : public CornerRollout {
public:
    OptionsRollout();

    /// Also keeps the sound switch in step with the volume, which the pause popup can change too.
    void Update() override;

private:
    void OnSoundToggleTap();
    static void OnInfoTap();

    MobileButton& _sndBtn;
};

} // namespace brisel
