#pragma once

#include "platform/Events.h"
#include "platform/audio/AudioOutput.h"

#include <optional>

namespace brisel::platform {

/// Plays one sound at a time, and sends `SOUND_COMPLETE` on itself, between frames, when it has run to its end.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    /// An endless sound starts over at its end without the gap that a restart between frames would leave.
    void Play(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless);
    void Stop();
    bool IsPlaying() const { return _voice.has_value(); }
    /// How far into the sound the channel is, in milliseconds.
    double Position() const;
    void SetVolume(double volume);

private:
    void Poll();
    void Release();

    std::optional<AudioOutput::Voice> _voice;
    /// The clock reading at which the sound's first sample played, or would have.
    double _origin = 0;
    double _length = 0;
    bool _endless = false;
};

} // namespace brisel::platform
