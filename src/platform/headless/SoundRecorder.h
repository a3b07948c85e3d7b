#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/sdl/AudioDevice.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace brisel::platform {

class Backend;

/// Makes no noise, but keeps a record of the sounds that were played. Like a start on a loudspeaker, a start here
/// copies nothing: the record holds on to the sound itself.
class SoundRecorder : public AudioOutput {
public:
    struct Playing {
        /// The sound's path inside the package.
        std::string name;
        double fromMilliseconds = 0;
        /// The clock reading, in milliseconds, at which it ends or was stopped; infinite for an endless sound.
        double end = 0;
    };

    explicit SoundRecorder(const Backend& clock) : _clock(clock) {}

    /// Every start of a sound since the last `ForgetEnded`, oldest first. A resumed sound starts again.
    std::vector<Playing> Record() const;
    /// Keeps a long run's record from growing.
    void ForgetEnded();
    /// How often that sound was started from its beginning.
    int TimesPlayed(std::string_view name) const;
    bool IsPlaying(std::string_view name) const;

    Sound Decode(const std::string& file) override;
    Voice Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice /*voice*/, double /*volume*/) override {}
    void SetMasterVolume(double /*volume*/) override {}

private:
    struct Entry {
        Voice voice = 0;
        std::shared_ptr<const Sound> sound;
        double fromMilliseconds = 0;
        double end = 0;
    };

    double Now() const;

    const Backend& _clock;
    std::optional<AudioDevice> _decoder;
    /// Oldest first.
    std::vector<Entry> _record;
    Voice _lastVoice = 0;
};

} // namespace brisel::platform
