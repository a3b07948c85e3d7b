#pragma once

#include "KVR_Vantle/display/screens/PopupDisplay.h"

#include <vector>

namespace brisel {

namespace platform {
class Container;
}

class KitObject;

/// The base of the application's popups. It opens only when closed and closes only when open, and it takes off
/// whatever was placed with `Show`, so that a popup lists its elements once.
class AppPopup : public PopupDisplay {
public:
    void AddToDisplayList() final;
    void RemoveFromDisplayList() final;

protected:
    // How dark the screen behind a popup gets. Without dimming, the screen around the popup stays live.
    static constexpr double NO_DIMMING = 0;
    static constexpr double NORMAL_DIMMING = 0.5;
    static constexpr double DEEP_DIMMING = 0.75;

    explicit AppPopup(double dimming) { CreatePopup(dimming); }

    /// Places the elements; the dimming layer is already up.
    virtual void OnOpen() = 0;
    /// Takes the place of `OnOpen` when the popup is open already.
    virtual void OnReopen() {}
    /// Runs after the elements have gone and before the dimming layer goes.
    virtual void OnClose() {}

    /// Places an element in front of the others, on the top layer unless a container is given, until the popup closes
    /// or the element is removed. A button gets its pressed look and its click. One that shows already stays as it is.
    void Show(KitObject& element, platform::Container* container = nullptr);
    /// The same, but a button only answers its tap.
    void ShowQuietly(KitObject& element, platform::Container* container = nullptr);
    /// Shows or removes an element whose presence depends on the popup's state.
    void SetShown(KitObject& element, bool shown);

private:
    void Remember(KitObject& element);

    std::vector<KitObject*> _elements;
};

} // namespace brisel
