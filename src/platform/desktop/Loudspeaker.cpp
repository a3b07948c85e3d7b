/*
 * Feeds a `Mixer` to SDL_mixer through its music hook. The game's calls change the mixer while
 * `Fill` draws samples from it on the sound thread, so each of them takes the same mutex first.
 */
#include "platform/desktop/Loudspeaker.h"

#include <SDL_mixer.h>

namespace brisel::platform {

Loudspeaker::Loudspeaker() {
    Mix_HookMusic(&Loudspeaker::Fill, this);
}

Loudspeaker::~Loudspeaker() {
    // Unhooked while `_mutex` and `_mixer`, which `Fill` uses, still exist; members are destroyed
    // after this body.
    Mix_HookMusic(nullptr, nullptr);
}

AudioOutput::Voice Loudspeaker::Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) {
    const std::scoped_lock lock(_mutex);
    return _mixer.Start(std::move(sound), fromMilliseconds, endless);
}

void Loudspeaker::Stop(Voice voice) {
    const std::scoped_lock lock(_mutex);
    _mixer.Stop(voice);
}

void Loudspeaker::SetVolume(Voice voice, double volume) {
    const std::scoped_lock lock(_mutex);
    _mixer.SetVolume(voice, volume);
}

void Loudspeaker::SetMasterVolume(double volume) {
    const std::scoped_lock lock(_mutex);
    _mixer.SetMasterVolume(volume);
}

void Loudspeaker::Fill(void* loudspeaker, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<Loudspeaker*>(loudspeaker);
    const std::scoped_lock lock(self._mutex);
    // The span counts samples, not bytes: 4096 bytes are 2048 samples, or 1024 for each side.
    self._mixer.Mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

} // namespace brisel::platform
