/*
 * Plays a run of frames by swapping the texture of one borrowed image. A Create call binds the
 * image and the frames, and must come before SetFrame or a playing Update. Play only sets flags;
 * each Update then adds elapsed time or shows a frame. _position names the frame to show next, not
 * the one on show.
 */
#include "KVR_Vantle/display/bitmap/BitmapAnimator.h"

#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/util/GameTimer.h"

#include <stdexcept>

namespace brisel {

void BitmapAnimator::CreateAnimation(MobileBitmap& image, std::string_view path) {
    const Animation* animation = Global::MediaContainerRef->GetAnimation(path);
    if (animation == nullptr) {
        throw std::logic_error("No animation has been generated at path " + std::string(path) + ".");
    }
    CreateAnimationWithFrames(image, animation->Frames, animation->NumberFrames, animation->FPS);
    // The first frame is already showing, so the next is 1; the modulo keeps a single-frame
    // animation at 0.
    _position = 1 % _frames.size();
}

void BitmapAnimator::CreateAnimationWithFrames(MobileBitmap& image, std::span<const platform::Texture> frames,
                                               int frameCount, int fps) {
    // Keeps first() within the span, and the later modulo by the frame count away from zero.
    if (frameCount < 1 || frameCount > std::ssize(frames)) {
        throw std::logic_error("An animation needs at least one frame, and as many as it is to play.");
    }
    _image = &image;
    _frames = frames.first(frameCount);
    _frameTime = 1.0 / fps;
    Reset();
    SetFrame();
}

void BitmapAnimator::Play(bool loop, bool autoRemove) {
    _playing = true;
    _loop = loop;
    _autoRemove = autoRemove;
}

void BitmapAnimator::Stop() {
    Pause();
    Reset();
}

void BitmapAnimator::Reset() {
    _position = 0;
    _counter = 0;
}

void BitmapAnimator::SetFrame(std::size_t index) {
    if (index >= _frames.size()) {
        throw std::out_of_range("The animation has no such frame.");
    }
    _image->texture = _frames[index];
}

void BitmapAnimator::Update() {
    if (!_playing) {
        return;
    }
    if (_counter < _frameTime) {
        // At 25 fps a frame time is 0.04: updates of 0.016 bring the counter to 0.048 in three
        // steps, and the fourth shows the frame.
        _counter += Global::GameTimerRef->ElapsedSeconds();
    } else {
        ShowNextFrame();
    }
}

void BitmapAnimator::ShowNextFrame() {
    SetFrame(_position);
    _counter = 0;
    _position = (_position + 1) % _frames.size();
    // Wrapping to 0 means the last frame has just been set: of three frames, showing index 2 ends
    // the run.
    if (_position == 0 && !_loop) {
        DispatchEvent(KVREvents::ANIMATION_COMPLETE);
        Stop();
        if (_autoRemove) {
            _image->RemoveFromDisplayList();
        }
    }
}

} // namespace brisel
