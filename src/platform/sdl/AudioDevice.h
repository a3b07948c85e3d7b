#pragma once

#include "platform/audio/Sound.h"

namespace brisel::platform {

/// The open sound device, through which sounds are also decoded. There is one at a time.
class AudioDevice {
public:
    /// Opens a silent device when none is wanted or none works.
    explicit AudioDevice(bool wantLoudspeaker);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Throws, naming the file, when it is missing or is no sound. A silent device keeps only the sound's length.
    Sound Decode(const std::string& file) const;

private:
    bool _audible;
};

} // namespace brisel::platform
