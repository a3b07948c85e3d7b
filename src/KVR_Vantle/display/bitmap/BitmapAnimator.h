#pragma once

#include "platform/Events.h"
#include "platform/display/PixelBuffer.h"

#include <span>

namespace brisel {

class MobileBitmap;

/// Steps an image through frames, and sends `KVREvents::ANIMATION_COMPLETE` on itself at the end of a run that does
/// not loop. An update either gathers time or shows a frame, so a frame lasts at least two updates.
class BitmapAnimator : public platform::EventDispatcher {
public:
    /// Takes the animation stored under `path`; shows its first frame and goes on with the second.
    void CreateAnimation(MobileBitmap& image, std::string_view path);
    /// Shares `frames`, which must outlive the animator; shows the first frame and goes on with the first again.
    void CreateAnimationWithFrames(MobileBitmap& image, std::span<const platform::Texture> frames, int frameCount,
                                   int fps);

    /// Goes on from where the animation stands. With `autoRemove` the image leaves the display at the end.
    void Play(bool loop = true, bool autoRemove = true);
    void Pause() { _playing = false; }
    /// Pauses and rewinds; the frame on show stays.
    void Stop();
    void Reset();
    /// Shows a frame without moving the animation.
    void SetFrame(std::size_t index = 0);
    /// The owner calls this once a frame.
    void Update();

private:
    void ShowNextFrame();

    MobileBitmap* _image = nullptr;
    std::span<const platform::Texture> _frames;
    double _frameTime = 0;
    double _counter = 0;
    std::size_t _position = 0;
    bool _playing = false;
    bool _loop = false;
    bool _autoRemove = false;
};

} // namespace brisel
