#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/PixelBuffer.h"

namespace brisel::platform {

/// Shows a picture with its top-left corner at the origin.
class Image : public DisplayObject {
public:
    static constexpr Rgb UNTINTED = 0xFFFFFF;

    /// Null shows nothing and has no size.
    Texture texture;
    /// The colour that white takes; every channel of the picture is darkened in proportion.
    Rgb tint = UNTINTED;

    Rect LocalBounds() const override;

protected:
    void DrawContent(DrawList& list, const DrawState& state) const override;

private:
    /// The scale at which the picture was last drawn.
    struct Scaling {
        std::uint64_t sourceId = 0;
        Size size;
        int framesToSettle = 0;
        Texture picture;
    };

    const PixelBuffer* SettledPicture(const DrawState& state) const;

    mutable Scaling _scaling;
};

} // namespace brisel::platform
