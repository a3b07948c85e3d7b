/*
 * Opens SDL_mixer on a real or a dummy device, and decodes sound files into 16-bit samples at the
 * rate and channels of `Sound`. A device is opened even when nothing is to be heard, because
 * SDL_mixer converts what it loads to the format of the open device.
 */
#include "platform/sdl/AudioDevice.h"

#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <span>

namespace brisel::platform {
namespace {

/// About 23 ms: short enough for a click to belong to its tap, long enough not to run dry.
constexpr int BUFFER_FRAMES = 1024;

// When the mixer fails, the subsystem is shut down again, so that the next try can start it with
// another driver.
bool Open() {
    const QuietProbing quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_S16SYS, Sound::CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioDevice::AudioDevice(bool wantLoudspeaker) : _audible(wantLoudspeaker && Open()) {
    if (!_audible) {
        // The override priority makes the dummy driver win even over one that is set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Require(Open(), "cannot start the sound library");
    }
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Sound AudioDevice::Decode(const std::string& file) const {
    const std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>> chunk(
        Require(Mix_LoadWAV(file.c_str()), "cannot load the sound " + file));
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));

    Sound sound;
    // The samples of all channels are counted together: at 44100 a second in two channels, 88200
    // samples last 1000 ms.
    sound.milliseconds = 1000.0 * static_cast<double>(samples.size()) / (Sound::SAMPLE_RATE * Sound::CHANNELS);
    if (_audible) {
        sound.samples.assign(samples.begin(), samples.end());
    }
    return sound;
}

} // namespace brisel::platform
