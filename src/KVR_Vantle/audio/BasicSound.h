#pragma once

#include "KVR_Vantle/object/base/SimpleObject.h"
#include "platform/audio/SoundChannel.h"

namespace brisel {

/// A reusable player of one sound at a time. It is active from `Play` until the sound ends or is stopped, and
/// stays so while paused.
class BasicSound : public SimpleObject, public platform::Tracked {
public:
    /// The loop count that repeats a sound until it is stopped.
    static constexpr int ENDLESS = -1;

    BasicSound();

    /// `loops` is the number of plays after the first. A path that holds no sound plays nothing.
    void Play(std::string_view path, int loops = 0);
    void Pause();
    void Resume();
    void Stop();
    void SetVolume(double volume) { _channel.SetVolume(volume); }
    /// The path of the present or the last sound.
    const std::string& Track() const { return _track; }

private:
    void StartChannel(double fromMilliseconds);
    void OnSoundComplete();

    std::string _track;
    platform::SoundChannel _channel;
    double _lastPosition = 0;
    int _loopCount = 0;
};

} // namespace brisel
