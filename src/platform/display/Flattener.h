#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/PixelBuffer.h"

namespace brisel::platform {

/// Merges a stack of pictures into one, and keeps that for as long as the stack stays the same.
class Flattener {
public:
    /// The empty list to draw the stack into, in its own coordinates.
    DrawList& Begin();
    /// Adds the merged picture to `list`. False, adding nothing, when the stack holds anything but pictures at their
    /// own size, upright, untinted and unclipped.
    bool End(DrawList& list, const DrawState& state);

private:
    void Merge();

    DrawList _stack;
    DrawList _merged;
    Texture _picture;
    Point _corner;
};

} // namespace brisel::platform
