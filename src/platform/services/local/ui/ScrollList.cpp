#include "platform/services/local/ui/ScrollList.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr double THUMB_GAP = 3;
constexpr double THUMB_WIDTH = 6;

/// How much of a drag's speed comes from its latest frame; the rest evens out a jittery finger.
constexpr double LATEST_FRAME_WEIGHT = 0.5;
/// The part of its speed that a glide keeps from frame to frame.
constexpr double GLIDE_RETENTION = 0.95;
/// In pixels a frame.
constexpr double SLOWEST_GLIDE = 0.5;

} // namespace

ScrollList::ScrollList(Theme& theme, double width, double height, double rowHeight)
    : Pane(theme),
      _width(width),
      _height(height),
      _rowHeight(rowHeight),
      _plate(theme.Frame("row", width, rowHeight)),
      _window(AddPane({})) {
    _window.scrollRect = InPixels({0, 0, width, height});
    AddChild(_thumb);

    _window.AddEventListener(TouchEvent::BEGIN, {this, &ScrollList::OnTouchBegin});
    AddEventListener(WheelEvent::WHEEL, {this, &ScrollList::OnWheel});
    // A drag goes on when the finger strays from the list. It ends wherever the finger lifts: one beyond the reach of
    // the dialog's dimming ends on the stage.
    Runtime& runtime = Runtime::Get();
    runtime.Overlay().AddEventListener(TouchEvent::MOVE, {this, &ScrollList::OnTouchMove});
    for (Stage* root : {&runtime.Overlay(), &runtime.GetStage()}) {
        root->AddEventListener(TouchEvent::END, {this, &ScrollList::OnTouchEnd});
    }
    runtime.AddEventListener(Runtime::ENTER_FRAME, {this, &ScrollList::OnFrame});
}

Pane& ScrollList::AddRow() {
    Pane& row = _window.AddPane({0, (_rowCount + 0.5) * _rowHeight});
    row.AddPicture(_plate, {_width / 2, 0});
    ++_rowCount;
    FitThumb();
    return row;
}

void ScrollList::OnTouchBegin(const TouchEvent& touch) {
    // The list follows one finger; a second one that comes down on it meanwhile has no hold of it.
    if (_finger) {
        return;
    }
    _finger = touch.finger;
    _fingerY = touch.stage.y;
    _speed = 0;
}

void ScrollList::OnTouchMove(const TouchEvent& touch) {
    if (touch.finger == _finger) {
        ScrollTo(_offset + std::exchange(_fingerY, touch.stage.y) - touch.stage.y);
    }
}

void ScrollList::OnTouchEnd(const TouchEvent& touch) {
    if (touch.finger == _finger) {
        _finger.reset();
    }
}

void ScrollList::OnWheel(WheelEvent& wheel) {
    // The innermost view takes the turn, which stops a glide and is no speed of a finger.
    wheel.StopPropagation();
    _speed = 0;
    const double before = _offset;
    ScrollTo(_offset + wheel.ScrollDistance(GetTheme().Pixels(_height)));
    _offsetAtLastFrame += _offset - before;
}

void ScrollList::OnFrame() {
    if (_finger) {
        _speed = std::lerp(_speed, _offset - _offsetAtLastFrame, LATEST_FRAME_WEIGHT);
    } else if (std::abs(_speed) >= SLOWEST_GLIDE) {
        ScrollTo(_offset + _speed);
        _speed *= GLIDE_RETENTION;
    }
    _offsetAtLastFrame = _offset;
}

void ScrollList::ScrollTo(double offset) {
    if (Range() > 0) {
        _offset = std::clamp(offset, 0.0, Range());
        _window.scrollRect->y = std::round(_offset);
        _thumb.y = std::round(_offset / Range() * (_window.Height() - _thumb.Height()));
    }
}

void ScrollList::FitThumb() {
    if (Range() > 0) {
        const Rect thumb = InPixels({_width + THUMB_GAP, 0, THUMB_WIDTH, _height * _height / (_rowCount * _rowHeight)});
        _thumb.graphics.Clear();
        _thumb.graphics.FillRoundRect(thumb, thumb.width, thumb.width, Theme::LAVENDER);
    }
}

/// How far the list can be scrolled, in pixels.
double ScrollList::Range() const {
    return GetTheme().Pixels(_rowCount * _rowHeight - _height);
}

} // namespace brisel::platform
