#pragma once

#include "KVR_Vantle/object/base/SpriteObject.h"

namespace brisel {

/// A view of fixed height onto a column of items, which the player drags up and down or scrolls with the wheel.
class ScrollableSprite : public SpriteObject {
public:
    /// The height is a fraction of the stage's; the width is not applied, since the view is as wide as its content.
    /// The speed is in stage heights an update, and the delay in seconds.
    void SetParameters(double width, double height, double autoScrollSpeed = 0, double autoScrollDelay = 1);
    /// Stacks the item below those before it.
    void AddItem(platform::DisplayObject& item);

    /// Shows the content from its top.
    void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true) override;
    void RemoveFromDisplayList() override;
    void Delete() override;
    /// Scrolls towards the end once the view has been left alone for the delay.
    void Update();

private:
    void AwaitDrag();
    /// Forgets the drag, if any, and every touch that the view listens for.
    void StopListening();
    platform::Handler DragEnd() { return {this, &ScrollableSprite::OnDragEnd}; }
    void OnTouchBegin(const platform::TouchEvent& touch);
    void OnTouchMove(const platform::TouchEvent& touch);
    void OnTouchOut(const platform::TouchEvent& touch);
    void OnDragEnd(const platform::TouchEvent& touch);
    void OnWheel(platform::WheelEvent& wheel);
    void ScrollBy(double distance);

    platform::Rect _view;
    int _contentHeight = 0;
    int _dragFinger = 0;
    double _previousTouchY = 0;
    bool _touchOut = false;
    bool _autoScrolling = false;
    double _autoScrollSpeed = 0;
    double _autoScrollDelay = 0;
    double _idleSeconds = 0;
};

} // namespace brisel
