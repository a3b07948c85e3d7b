#pragma once

#include "KVR_Vantle/display/bitmap/BitmapAnimator.h"
#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "KVR_Vantle/object/base/BitmapObject.h"

namespace brisel {

struct ImageClass;

/// An image that shows a picture or an animation of the media store.
class MobileBitmap : public BitmapObject {
public:
    /// A path that holds no picture shows nothing.
    void ApplyTexture(std::string_view path);
    void ApplyEmbeddedTexture(const ImageClass& imageClass, ScaleModeEnum scaleMode = ScaleModeEnum::EXACT_FIT);
    void ApplyAnimation(std::string_view path);
    /// Shares `frames`, which must outlive the image.
    void ApplyAnimationWithFrames(std::span<const platform::Texture> frames, int frameCount, int fps);

    /// Null until an animation has been applied.
    BitmapAnimator* Animator() const { return _animator.get(); }

private:
    BitmapAnimator& RequireAnimator();

    std::unique_ptr<BitmapAnimator> _animator;
};

} // namespace brisel
