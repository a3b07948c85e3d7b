/*
 * Controls the players of two pools, one for sounds and one for music, by the path each player
 * holds. Muting works on the volume of the whole runtime and leaves the players as they are.
 */
#include "KVR_Vantle/audio/AudioManager.h"

#include "platform/Runtime.h"

namespace brisel {
namespace {

// Idle players keep their last path, so the active check is needed to pass over them.
void StopFirst(const SimpleObjectPool<BasicSound>& pool, std::string_view path) {
    for (const auto& player : pool.ObjectVector()) {
        if (player->IsActive() && player->Track() == path) {
            player->Stop();
            return;
        }
    }
}

} // namespace

void AudioManager::StopSound(std::string_view path) {
    StopFirst(_sounds, path);
}

void AudioManager::StopMusic(std::string_view path) {
    StopFirst(_music, path);
}

void AudioManager::PauseSound(std::string_view path) {
    for (const auto& player : _sounds.ObjectVector()) {
        if (player->Track() == path) {
            player->Pause();
        }
    }
}

// At a volume of 0.6 the first call remembers 0.6 and sets 0, and the second restores 0.6.
void AudioManager::ToggleVolume() {
    GlobalVolume() > 0 ? MuteAll() : UnmuteAll();
}

void AudioManager::MuteAll() {
    _rememberedVolume = GlobalVolume();
    SetGlobalVolume(0);
}

double AudioManager::GlobalVolume() {
    return platform::Runtime::Get().Volume();
}

void AudioManager::SetGlobalVolume(double volume) {
    platform::Runtime::Get().SetVolume(volume);
}

void AudioManager::ForEachPlayer(void (BasicSound::*operation)()) {
    for (const auto* pool : {&_sounds, &_music}) {
        for (const auto& player : pool->ObjectVector()) {
            std::invoke(operation, *player);
        }
    }
}

} // namespace brisel
