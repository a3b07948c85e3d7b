/*
 * Runs a popup's opening and closing around its hooks, and remembers the elements placed in a list
 * of pointers that it does not own. An element must therefore outlive the opening in which it was
 * shown. The base popup goes up before OnOpen and comes down after OnClose.
 */
#include "appstructure/popups/AppPopup.h"

#include "KVR_Vantle/object/base/KitObject.h"

#include <algorithm>

namespace brisel {

namespace {

platform::Container* OrTopLayer(platform::Container* container) {
    return container != nullptr ? container : Global::TopDisplayLayerRef;
}

} // namespace

void AppPopup::AddToDisplayList() {
    if (IsActive()) {
        OnReopen();
        return;
    }
    PopupDisplay::AddToDisplayList();
    OnOpen();
}

void AppPopup::RemoveFromDisplayList() {
    if (!IsActive()) {
        return;
    }
    for (KitObject* element : _elements) {
        // An element hidden through SetShown is still listed, so this can reach one that is
        // already off.
        element->RemoveFromDisplayList();
    }
    _elements.clear();
    OnClose();
    PopupDisplay::RemoveFromDisplayList();
}

void AppPopup::Show(KitObject& element, platform::Container* container) {
    if (!element.IsActive) {
        element.Initialize(OrTopLayer(container));
        Remember(element);
    }
}

void AppPopup::ShowQuietly(KitObject& element, platform::Container* container) {
    if (!element.IsActive) {
        element.AddToDisplayList(OrTopLayer(container));
        Remember(element);
    }
}

void AppPopup::SetShown(KitObject& element, bool shown) {
    if (shown) {
        Show(element);
    } else {
        element.RemoveFromDisplayList();
    }
}

void AppPopup::Remember(KitObject& element) {
    // An element hidden and shown again is already in the list, and must not be entered twice.
    if (std::ranges::find(_elements, &element) == _elements.end()) {
        _elements.push_back(&element);
    }
}

} // namespace brisel
