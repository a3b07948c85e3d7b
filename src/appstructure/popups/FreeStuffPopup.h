#pragma once

#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The card that leads to the game's and the makers' pages on the social networks.
class FreeStuffPopup : public FramedPopup {
public:
    FreeStuffPopup();

private:
    void ShowContent() override;
};

} // namespace brisel
