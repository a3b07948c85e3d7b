#pragma once

#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The credits, in a view that the player drags up and down.
class CreditsPopup : public FramedPopup {
public:
    CreditsPopup();

private:
    void ShowContent() override;
};

} // namespace brisel
