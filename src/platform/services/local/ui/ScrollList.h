#pragma once

#include "platform/services/local/ui/Pane.h"

#include <optional>

namespace brisel::platform {

/// A window onto a column of rows. The player drags it, and it glides on when let go in motion; the wheel scrolls it.
class ScrollList : public Pane {
public:
    /// The origin is the window's top-left corner.
    ScrollList(Theme& theme, double width, double height, double rowHeight);

    /// A new row below the others, on a dark plate. Its origin is the middle of its left edge.
    Pane& AddRow();

private:
    void OnTouchBegin(const TouchEvent& touch);
    void OnTouchMove(const TouchEvent& touch);
    void OnTouchEnd(const TouchEvent& touch);
    void OnWheel(WheelEvent& wheel);
    void OnFrame();
    void ScrollTo(double offset);
    void FitThumb();
    double Range() const;

    double _width;
    double _height;
    double _rowHeight;
    int _rowCount = 0;
    Texture _plate;
    Pane& _window;
    /// Shows which part of a list that is longer than its window is in view.
    Shape _thumb;

    std::optional<int> _finger;
    // In pixels.
    double _fingerY = 0;
    double _offset = 0;
    double _offsetAtLastFrame = 0;
    /// A frame.
    double _speed = 0;
};

} // namespace brisel::platform
