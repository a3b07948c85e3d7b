#pragma once

#include "platform/display/Container.h"

namespace brisel {

/// The stage's last child, in front of everything else: the home of popups, menus and effects.
class TopDisplayLayer : public platform::Container {
public:
    /// Appends itself to the stage.
    TopDisplayLayer();
};

} // namespace brisel
