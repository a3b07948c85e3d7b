/*
 * Plays a sound from the media store through one channel and counts the repeats itself. Each start
 * goes through `StartChannel`, which stops the player when the store has no sound for the path, as
 * while it is still loading.
 */
#include "KVR_Vantle/audio/BasicSound.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"

#include <utility>

namespace brisel {

BasicSound::BasicSound() {
    _channel.AddEventListener(platform::SoundChannel::SOUND_COMPLETE, {this, &BasicSound::OnSoundComplete});
}

void BasicSound::Play(std::string_view path, int loops) {
    _track = path;
    _loopCount = loops;
    AddToDisplayList();
    StartChannel(0);
}

void BasicSound::Pause() {
    if (_channel.IsPlaying()) {
        _lastPosition = _channel.Position();
        _channel.Stop();
    }
}

void BasicSound::Resume() {
    if (IsActive() && !_channel.IsPlaying()) {
        // Takes the paused position and resets it to 0 in one step.
        StartChannel(std::exchange(_lastPosition, 0));
    }
}

void BasicSound::Stop() {
    _lastPosition = 0;
    _loopCount = 0;
    _channel.Stop();
    RemoveFromDisplayList();
}

void BasicSound::StartChannel(double fromMilliseconds) {
    if (auto sound = Global::MediaContainerRef->GetAudio(_track)) {
        _channel.Play(std::move(sound), fromMilliseconds, _loopCount == ENDLESS);
    } else {
        Stop();
    }
}

// With `loops` at 2 the sound plays three times: the count falls to 1, then to 0, and the third
// end stops the player.
void BasicSound::OnSoundComplete() {
    if (_loopCount > 0) {
        --_loopCount;
        StartChannel(0);
    } else {
        Stop();
    }
}

} // namespace brisel
