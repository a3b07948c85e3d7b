/*
 * Puts a vector drawing into the display tree by passing questions of size and drawing on to its
 * Graphics.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace brisel::platform {

/// Shows a vector drawing.
class Shape : public DisplayObject {
public:
    Graphics graphics;

    Rect LocalBounds() const override { return graphics.Bounds(); }

protected:
    void DrawContent(DrawList& list, const DrawState& state) const override { graphics.Draw(list, state); }
};

} // namespace brisel::platform
