#include "platform/headless/SoundRecorder.h"

#include "platform/Backend.h"

#include <algorithm>
#include <limits>

namespace brisel::platform {

std::vector<SoundRecorder::Playing> SoundRecorder::Record() const {
    std::vector<Playing> record;
    for (const auto& [voice, playing] : _record) {
        record.push_back(playing);
    }
    return record;
}

void SoundRecorder::ForgetEnded() {
    std::erase_if(_record, [now = Now()](const auto& entry) { return entry.second.end <= now; });
}

int SoundRecorder::TimesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        _record, [&](const auto& entry) { return entry.second.name == name && entry.second.fromMilliseconds == 0; }));
}

bool SoundRecorder::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(
        _record, [&](const auto& entry) { return entry.second.name == name && entry.second.end > Now(); });
}

Sound SoundRecorder::Decode(const std::string& file) {
    if (!_decoder) {
        _decoder.emplace(false);
    }
    return _decoder->Decode(file);
}

AudioOutput::Voice SoundRecorder::Start(std::shared_ptr<const Sound> sound, double fromMilliseconds, bool endless) {
    const double end =
        endless ? std::numeric_limits<double>::infinity() : Now() + sound->milliseconds - fromMilliseconds;
    _record[++_lastVoice] = {sound->name, fromMilliseconds, end};
    return _lastVoice;
}

void SoundRecorder::Stop(Voice voice) {
    if (const auto found = _record.find(voice); found != _record.end()) {
        found->second.end = Now();
    }
}

double SoundRecorder::Now() const {
    return std::chrono::duration<double, std::milli>(_clock.Now()).count();
}

} // namespace brisel::platform
