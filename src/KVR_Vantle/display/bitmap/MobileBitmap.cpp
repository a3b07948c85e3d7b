/*
 * Fills an image from the media store, with a single texture or through an animator that swaps
 * textures later. Every route sets IsCreated last, so an animation that is refused with an
 * exception does not set it.
 */
#include "KVR_Vantle/display/bitmap/MobileBitmap.h"

#include "KVR_Vantle/data/MediaContainer.h"

namespace brisel {

void MobileBitmap::ApplyTexture(std::string_view path) {
    texture = Global::MediaContainerRef->GetTexture(path);
    IsCreated = true;
}

void MobileBitmap::ApplyEmbeddedTexture(const ImageClass& imageClass, ScaleModeEnum scaleMode) {
    texture = Global::MediaContainerRef->GetEmbeddedTexture(imageClass, scaleMode);
    IsCreated = true;
}

void MobileBitmap::ApplyAnimation(std::string_view path) {
    RequireAnimator().CreateAnimation(*this, path);
    IsCreated = true;
}

void MobileBitmap::ApplyAnimationWithFrames(std::span<const platform::Texture> frames, int frameCount, int fps) {
    RequireAnimator().CreateAnimationWithFrames(*this, frames, frameCount, fps);
    IsCreated = true;
}

// Later calls return the same animator, so a pointer taken from Animator() stays good when another
// animation is applied.
BitmapAnimator& MobileBitmap::RequireAnimator() {
    if (!_animator) {
        _animator = std::make_unique<BitmapAnimator>();
    }
    return *_animator;
}

} // namespace brisel
