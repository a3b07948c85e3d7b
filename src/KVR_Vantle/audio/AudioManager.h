#pragma once

#include "KVR_Vantle/audio/BasicSound.h"
#include "KVR_Vantle/object/ObjectPool.h"

namespace brisel {

/// Plays the loaded sounds and music by asset path.
class AudioManager {
public:
    /// The loop count that repeats a sound until it is stopped.
    static constexpr int ENDLESS = BasicSound::ENDLESS;

    /// `loops` is the number of plays after the first.
    void PlaySound(std::string_view path, int loops = 0) { _sounds.GetObject().Play(path, loops); }
    void PlayMusic(std::string_view path, int loops = 0) { _music.GetObject().Play(path, loops); }
    /// Stops only the first player of that path.
    void StopSound(std::string_view path);
    void StopMusic(std::string_view path);
    /// Pauses every player of that sound.
    void PauseSound(std::string_view path);

    void PauseAll() { ForEachPlayer(&BasicSound::Pause); }
    void ResumeAll() { ForEachPlayer(&BasicSound::Resume); }
    void StopAll() { ForEachPlayer(&BasicSound::Stop); }

    void ToggleVolume();
    void MuteAll();
    void UnmuteAll() const { SetGlobalVolume(_rememberedVolume); }
    /// From 0 to 1. It is not saved.
    static double GlobalVolume();
    static void SetGlobalVolume(double volume);

private:
    void ForEachPlayer(void (BasicSound::*operation)());

    SimpleObjectPool<BasicSound> _sounds{10};
    SimpleObjectPool<BasicSound> _music{5};
    double _rememberedVolume = 0;
};

} // namespace brisel
