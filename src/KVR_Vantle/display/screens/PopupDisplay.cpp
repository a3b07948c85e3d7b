/*
 * Tracks whether a popup is open and shows its blocker, if it has one, on the top layer meanwhile.
 * The blocker is built once and reused at each opening; without one, opening and closing only
 * change the flag.
 */
#include "KVR_Vantle/display/screens/PopupDisplay.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"
#include "platform/display/Stage.h"

namespace brisel {

// The rectangle takes the stage's size at construction and is not redrawn here afterwards.
struct PopupDisplay::TouchBlocker : platform::Shape {
    explicit TouchBlocker(double opacity) {
        graphics.FillRect({0, 0, Global::StageRef->stageWidth, Global::StageRef->stageHeight}, Consts::Color::Black,
                          opacity);
        AddEventListener(platform::TouchEvent::BEGIN, &Swallow);
        AddEventListener(platform::TouchEvent::TAP, &Swallow);
    }

    static void Swallow(platform::TouchEvent& touch) { touch.StopPropagation(); }
};

// Defined here because the unique_ptr needs the complete TouchBlocker to destroy it, and the
// header only declares that type.
PopupDisplay::PopupDisplay() = default;
PopupDisplay::~PopupDisplay() = default;

void PopupDisplay::CreatePopup(double opacity) {
    if (opacity != 0) {
        _touchBlocker = std::make_unique<TouchBlocker>(opacity);
    }
}

void PopupDisplay::AddToDisplayList() {
    _active = true;
    if (_touchBlocker) {
        Global::DisplayObjectManagerRef->AddToTopDisplayLayer(*_touchBlocker, true);
    }
}

void PopupDisplay::RemoveFromDisplayList() {
    _active = false;
    if (_touchBlocker) {
        Global::DisplayObjectManagerRef->RemoveFromTopDisplayLayer(*_touchBlocker);
    }
}

} // namespace brisel
