#pragma once

#include "platform/Tracked.h"

#include <memory>

namespace brisel {

/// The base of every popup: a dimming layer over the whole stage that swallows touches.
///
/// A popup calls `CreatePopup` in its constructor. When it opens it calls this class first and then places its own
/// elements on the top layer; when it closes it removes them and calls this class last.
class PopupDisplay : public platform::Tracked {
public:
    PopupDisplay();
    virtual ~PopupDisplay();

    /// An opacity of 0 builds no layer: the screen around such a popup stays live.
    void CreatePopup(double opacity = 0.5);

    virtual void AddToDisplayList();
    virtual void RemoveFromDisplayList();
    bool IsActive() const { return _active; }

private:
    struct TouchBlocker;

    std::unique_ptr<TouchBlocker> _touchBlocker;
    bool _active = false;
};

} // namespace brisel
