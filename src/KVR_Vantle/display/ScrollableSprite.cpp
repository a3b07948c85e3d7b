/*
 * Shows a column of items through a clipping window and moves that window by drag, wheel or by
 * itself. The view alternates between two states: waiting, when the idle time runs towards
 * automatic scrolling, and dragging, when one finger owns the view. AwaitDrag enters the first and
 * OnTouchBegin the second, each swapping the listeners. All movement goes through ScrollBy, which
 * keeps the window within the content.
 */
#include "KVR_Vantle/display/ScrollableSprite.h"

#include "KVR_Vantle/util/GameTimer.h"

#include <algorithm>
#include <utility>

namespace brisel {

using platform::TouchEvent;
using platform::WheelEvent;

void ScrollableSprite::SetParameters(double /*width*/, double height, double autoScrollSpeed, double autoScrollDelay) {
    _contentHeight = 0;
    // The height comes as a fraction of the stage, while the width passed in is unused: AddItem
    // sets it from the content.
    _view = {0, 0, 1, height * Global::StageRef->stageHeight};
    _autoScrollSpeed = autoScrollSpeed * Global::StageRef->stageHeight;
    _autoScrollDelay = autoScrollDelay;
    _autoScrolling = false;
}

void ScrollableSprite::AddItem(platform::DisplayObject& item) {
    for (const platform::DisplayObject* earlier : Children()) {
        // The item's own y is kept as an extra shift: a y of 5 after items 40 and 60 high becomes
        // 105.
        item.y += earlier->Height();
    }
    AddChild(item);
    _contentHeight += static_cast<int>(item.Height());
    _view.width = ContentBounds().width;
    scrollRect = _view;
}

void ScrollableSprite::Initialize(platform::Container* container, bool registered, bool addNow) {
    _view.y = 0;
    scrollRect = _view;
    SpriteObject::Initialize(container, registered, addNow);
    AwaitDrag();
}

void ScrollableSprite::RemoveFromDisplayList() {
    _autoScrolling = false;
    StopListening();
    SpriteObject::RemoveFromDisplayList();
}

void ScrollableSprite::Delete() {
    scrollRect.reset();
    SpriteObject::Delete();
}

void ScrollableSprite::Update() {
    if (!_autoScrolling) {
        return;
    }
    if (_idleSeconds < _autoScrollDelay) {
        _idleSeconds += Global::GameTimerRef->ElapsedSeconds();
    } else {
        // Not scaled by the elapsed time, so the speed is a distance for each call of Update.
        ScrollBy(_autoScrollSpeed);
    }
}

void ScrollableSprite::AwaitDrag() {
    _autoScrolling = true;
    _idleSeconds = 0;
    // Drops the listeners of a finished drag, and those of an earlier wait, so that none is added
    // twice.
    StopListening();
    AddListener(TouchEvent::BEGIN, {this, &ScrollableSprite::OnTouchBegin});
    AddListener(WheelEvent::WHEEL, {this, &ScrollableSprite::OnWheel});
}

void ScrollableSprite::StopListening() {
    RemoveAllListeners();
    // These were put on the stage directly, so they are removed there, apart from the sprite's own
    // listeners.
    for (const std::string_view type : {TouchEvent::END, TouchEvent::OUT}) {
        Global::StageRef->RemoveEventListener(type, DragEnd());
    }
}

void ScrollableSprite::OnTouchBegin(const TouchEvent& touch) {
    _autoScrolling = false;
    _dragFinger = touch.finger;
    _previousTouchY = touch.stage.y;
    _touchOut = false;
    // No new drag can begin during this one, so a second finger cannot take the view over.
    RemoveListener(TouchEvent::BEGIN);
    AddListener(TouchEvent::MOVE, {this, &ScrollableSprite::OnTouchMove});
    AddListener(TouchEvent::OUT, {this, &ScrollableSprite::OnTouchOut});
    // The finger's end reaches the stage wherever it lifts, off the view and beyond the stage's edge too. A finger that
    // leaves the stage has gone onto a dialog of the system, which takes it from the game.
    Global::StageRef->AddEventListener(TouchEvent::END, DragEnd());
    Global::StageRef->AddEventListener(TouchEvent::OUT, DragEnd());
}

void ScrollableSprite::OnTouchMove(const TouchEvent& touch) {
    if (touch.finger != _dragFinger) {
        return;
    }
    // A finger that left and came back goes on from where it re-entered, without a jump.
    if (!std::exchange(_touchOut, false)) {
        // A finger moving up from 300 to 280 scrolls forward by 20, so the content follows it.
        ScrollBy(_previousTouchY - touch.stage.y);
    }
    _previousTouchY = touch.stage.y;
}

void ScrollableSprite::OnTouchOut(const TouchEvent& touch) {
    if (touch.finger == _dragFinger) {
        _touchOut = true;
    }
}

void ScrollableSprite::OnDragEnd(const TouchEvent& touch) {
    if (touch.finger == _dragFinger) {
        AwaitDrag();
    }
}

void ScrollableSprite::OnWheel(WheelEvent& wheel) {
    // The innermost view takes the turn.
    wheel.StopPropagation();
    // Restarts the delay but leaves the flag alone, so a wheel turn during a drag does not start
    // automatic scrolling.
    _idleSeconds = 0;
    ScrollBy(wheel.ScrollDistance(_view.height));
}

void ScrollableSprite::ScrollBy(double distance) {
    // Content 1000 high in a view of 400 stops at 600. For content of 300 the limit is -100, and
    // taking the maximum last holds it at 0.
    _view.y = std::max(std::min(_view.y + distance, _contentHeight - _view.height), 0.0);
    scrollRect = _view;
}

} // namespace brisel
