#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/object/base/SpriteObject.h"

namespace brisel {

/// A container whose first child is an image at its origin.
class MobileSprite : public SpriteObject {
public:
    MobileSprite() { AddChild(_bitmap); }

    void ApplyTexture(std::string_view path);
    void ApplyAnimation(std::string_view path) { _bitmap.ApplyAnimation(path); }
    void ApplyAnimationWithFrames(std::span<const platform::Texture> frames, int frameCount, int fps) {
        _bitmap.ApplyAnimationWithFrames(frames, frameCount, fps);
    }

    /// Null until an animation has been applied. Its auto-removal leaves the image inside this container.
    BitmapAnimator* Animator() const { return _bitmap.Animator(); }
    MobileBitmap& Bitmap() { return _bitmap; }
    const MobileBitmap& Bitmap() const { return _bitmap; }

    void Delete() override;

private:
    MobileBitmap _bitmap;
};

} // namespace brisel
