#pragma once

#include "KVR_Vantle/display/ScrollableSprite.h"
#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The credits, in a view that the player drags up and down. Opening them earns an achievement.
class CreditsPopup : public FramedPopup {
public:
    CreditsPopup();

private:
    void ShowContent() override;
    void OnShown() override;

    MobileBitmap _credits;
    ScrollableSprite _view;
};

} // namespace brisel
