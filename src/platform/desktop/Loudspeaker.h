#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/sdl/AudioDevice.h"

#include <mutex>

namespace brisel::platform {

/// Plays sounds on the computer's sound device, or silently where there is none.
class Loudspeaker : public AudioOutput {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    Sound Decode(const std::string& file) override { return _device.Decode(file); }
    Voice Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, double volume) override;
    void SetMasterVolume(double volume) override;

private:
    /// Runs on the sound device's thread.
    static void Fill(void* loudspeaker, std::uint8_t* stream, int bytes);

    AudioDevice _device{true};
    std::mutex _mutex;
    Mixer _mixer;
};

} // namespace brisel::platform
