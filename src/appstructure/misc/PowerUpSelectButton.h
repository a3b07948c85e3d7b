#pragma once

#include "KVR_Vantle/input/MobileButton.h"

namespace brisel {

/// A button of the power-up info card.
class PowerUpSelectButton : public MobileButton {
public:
    /// The power-up that it stands for, one of the ids of `PowerUps`.
    std::string_view ID;
};

} // namespace brisel
