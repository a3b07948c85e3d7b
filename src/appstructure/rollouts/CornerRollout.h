#pragma once

#include "KVR_Vantle/display/BasicRollout.h"

namespace brisel {

/// A roll-out menu in one of the title screen's bottom corners, still without its buttons.
class CornerRollout : public BasicRollout {
protected:
    enum class Corner { LEFT, RIGHT };

    CornerRollout(std::string_view toggleTexture, Corner corner);
};

} // namespace brisel
