#pragma once

#include "platform/audio/Sound.h"

#include <memory>

namespace brisel::platform {

/// Where sounds go. It only makes the noise: `SoundChannel` keeps their time, so they end alike with or without
/// a loudspeaker.
class AudioOutput {
public:
    /// Names one playing of a sound.
    using Voice = std::uint64_t;

    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput() = default;

    /// Throws when the file is missing or is no sound.
    virtual Sound Decode(const std::string& file) = 0;

    virtual Voice Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, double volume) = 0;
    virtual void SetMasterVolume(double volume) = 0;
};

} // namespace brisel::platform
