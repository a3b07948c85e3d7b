/*
 * Follows one sound by the runtime's clock while the audio output plays it. `Play` notes when the
 * sound began, `Position` and `Poll` measure from there, and both `Stop` and a finished sound go
 * through `Release`, which forgets the voice and ends the polling.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace brisel::platform {
namespace {

double Now() {
    return static_cast<double>(Runtime::Get().Milliseconds());
}

} // namespace

void SoundChannel::Play(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) {
    Stop();
    // Dating the start back makes an offset count as time played: begun at 500 ms when the clock
    // reads 10000, the origin is 9500, and at 10200 the position is 700.
    _origin = Now() - fromMilliseconds;
    // Read before the sound is moved away below.
    _length = sound->milliseconds;
    _endless = endless;
    _voice = Runtime::Get().Audio().Start(std::move(sound), fromMilliseconds, endless);
    if (!endless) {
        Runtime::Get().AddEventListener(Runtime::BETWEEN_FRAMES, {this, &SoundChannel::Poll});
    }
}

void SoundChannel::Stop() {
    if (_voice) {
        Runtime::Get().Audio().Stop(*_voice);
        Release();
    }
}

double SoundChannel::Position() const {
    // Also keeps a length of 0 from `fmod`, which would give NaN.
    if (!_voice || _length <= 0) {
        return 0;
    }
    const double played = Now() - _origin;
    return _endless ? std::fmod(played, _length) : std::min(played, _length);
}

void SoundChannel::SetVolume(double volume) {
    if (_voice) {
        Runtime::Get().Audio().SetVolume(*_voice, volume);
    }
}

void SoundChannel::Poll() {
    if (Now() - _origin >= _length) {
        // The loudspeaker lags a little behind the clock, so the voice is left to run out by itself.
        Release();
        DispatchEvent(SOUND_COMPLETE);
    }
}

void SoundChannel::Release() {
    _voice.reset();
    Runtime::Get().RemoveEventListener(Runtime::BETWEEN_FRAMES, {this, &SoundChannel::Poll});
}

} // namespace brisel::platform
