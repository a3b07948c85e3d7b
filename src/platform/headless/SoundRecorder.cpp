/*
 * Stands in for a loudspeaker by writing down each start together with the clock reading at which
 * the sound will end. Nothing runs while a sound plays: it is over once the backend's clock
 * reaches that end, and `Stop` merely moves the end to the present. The queries are answered from
 * these entries alone, so they know nothing of what `ForgetEnded` has dropped.
 */
#include "platform/headless/SoundRecorder.h"

#include "platform/Backend.h"

#include <algorithm>
#include <limits>

namespace brisel::platform {

std::vector<SoundRecorder::Playing> SoundRecorder::Record() const {
    std::vector<Playing> record;
    for (const Entry& entry : _record) {
        record.push_back({entry.sound->name, entry.fromMilliseconds, entry.end});
    }
    return record;
}

void SoundRecorder::ForgetEnded() {
    std::erase_if(_record, [now = Now()](const Entry& entry) { return entry.end <= now; });
}

int SoundRecorder::TimesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        _record, [&](const Entry& entry) { return entry.sound->name == name && entry.fromMilliseconds == 0; }));
}

bool SoundRecorder::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_record,
                               [&](const Entry& entry) { return entry.sound->name == name && entry.end > Now(); });
}

Sound SoundRecorder::Decode(const std::string& file) {
    // The silent device is opened at the first decoding, so a run that decodes no sound opens
    // none.
    if (!_decoder) {
        _decoder.emplace(false);
    }
    return _decoder->Decode(file);
}

AudioOutput::Voice SoundRecorder::Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) {
    // A sound of 3000 ms that starts from 1000 ms when the clock reads 5000 ends at 7000. An
    // endless one outlasts every `ForgetEnded` until it is stopped.
    const double end =
        endless ? std::numeric_limits<double>::infinity() : Now() + sound->milliseconds - fromMilliseconds;
    _record.push_back({++_lastVoice, std::move(sound), fromMilliseconds, end});
    return _lastVoice;
}

void SoundRecorder::Stop(Voice voice) {
    // A voice whose entry has been forgotten is not found, and stopping it does nothing.
    if (const auto found = std::ranges::find(_record, voice, &Entry::voice); found != _record.end()) {
        found->end = Now();
    }
}

double SoundRecorder::Now() const {
    return std::chrono::duration<double, std::milli>(_clock.Now()).count();
}

} // namespace brisel::platform
