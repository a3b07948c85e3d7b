/*
 * Sums the playing voices sample by sample into one 16-bit stream. `Start` adds a voice, while
 * `Stop` and `SetVolume` only set a target that the voice's gain then approaches during `Mix`.
 * Voices that are over stay in the list as silence until the end of the `Mix` that finds them so.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace brisel::platform {
namespace {

constexpr float FULL_SCALE = 32767;
/// Sums above this are bent towards full scale instead of being cut off there.
constexpr float KNEE = 0.8F * FULL_SCALE;
/// A change between silence and full volume takes five milliseconds.
constexpr float GAIN_STEP = 1 / (0.005F * Sound::SAMPLE_RATE * Sound::CHANNELS);

// Bends a sum so that it nears full scale without passing it, which also keeps the cast in range.
// A sum of 32767 is 6553.4 above the knee, as much as the room there, so half the room is added:
// 26213.6 + 3276.7, cut to 29490.
std::int16_t Limit(float sample) {
    const float excess = std::abs(sample) - KNEE;
    if (excess > 0) {
        constexpr float ROOM = FULL_SCALE - KNEE;
        sample = std::copysign(KNEE + ROOM * excess / (excess + ROOM), sample);
    }
    return static_cast<std::int16_t>(sample);
}

} // namespace

Mixer::Voice Mixer::Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) {
    // Rounds down to a whole frame, so that the position falls on a left sample: 10 ms is frame
    // 441, position 882.
    const auto frame = static_cast<std::size_t>(fromMilliseconds * Sound::SAMPLE_RATE / 1000);
    _playing.push_back({.voice = ++_lastVoice,
                        .sound = std::move(sound),
                        .position = frame * Sound::CHANNELS,
                        .endless = endless,
                        .gain = frame == 0 ? _masterVolume : 0});
    return _lastVoice;
}

void Mixer::Stop(Voice voice) {
    if (Playing* playing = Find(voice)) {
        playing->stopping = true;
    }
}

void Mixer::SetVolume(Voice voice, double volume) {
    if (Playing* playing = Find(voice)) {
        playing->volume = static_cast<float>(volume);
    }
}

void Mixer::Mix(std::span<std::int16_t> stream) {
    for (std::int16_t& sample : stream) {
        float sum = 0;
        for (Playing& playing : _playing) {
            sum += playing.NextSample(_masterVolume);
        }
        sample = Limit(sum);
    }
    std::erase_if(_playing, [](const Playing& playing) { return playing.IsOver(); });
}

float Mixer::Playing::NextSample(float masterVolume) {
    if (IsOver()) {
        return 0;
    }
    // The clamp lands exactly on the target once it is within one step, so a stopping voice
    // reaches the 0 that `IsOver` tests for.
    gain = std::clamp(stopping ? 0 : volume * masterVolume, gain - GAIN_STEP, gain + GAIN_STEP);
    const float sample = gain * static_cast<float>(sound->samples[position]);
    if (++position == sound->samples.size() && endless) {
        position = 0;
    }
    return sample;
}

// Null for a voice that has already been erased, so a late `Stop` or `SetVolume` has no effect.
// The pointer holds only until `_playing` changes.
Mixer::Playing* Mixer::Find(Voice voice) {
    const auto found = std::ranges::find(_playing, voice, &Playing::voice);
    return found == _playing.end() ? nullptr : &*found;
}

} // namespace brisel::platform
