#pragma once

#include "platform/audio/AudioOutput.h"

#include <span>
#include <vector>

namespace brisel::platform {

/// Adds the playing sounds into one stream. It takes no locks: its owner keeps the threads apart.
class Mixer {
public:
    using Voice = AudioOutput::Voice;

    Voice Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless);
    /// The voice fades out over a few milliseconds, since a sudden stop clicks.
    void Stop(Voice voice);
    void SetVolume(Voice voice, double volume);
    void SetMasterVolume(double volume) { _masterVolume = static_cast<float>(volume); }

    /// Fills `stream` with the next samples, left and right in turn.
    void Mix(std::span<std::int16_t> stream);

private:
    struct Playing {
        Voice voice = 0;
        std::shared_ptr<const Sound> sound;
        std::size_t position = 0;
        bool endless = false;
        bool stopping = false;
        float volume = 1;
        /// Follows the wanted volume in small steps.
        float gain = 0;

        bool IsOver() const { return position >= sound->samples.size() || (stopping && gain == 0); }
        float NextSample(float masterVolume);
    };

    Playing* Find(Voice voice);

    std::vector<Playing> _playing;
    Voice _lastVoice = 0;
    float _masterVolume = 1;
};

} // namespace brisel::platform
