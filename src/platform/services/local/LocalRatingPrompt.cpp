#include "platform/services/local/LocalRatingPrompt.h"

#include "platform/Runtime.h"
#include "platform/services/local/ui/AlertDialog.h"
#include "platform/storage/Directory.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace brisel::platform {
namespace {

constexpr std::string_view FIRST_DAY = "firstDay";
constexpr std::string_view EVENTS = "events";
constexpr std::string_view RATED_VERSION = "ratedVersion";
constexpr std::string_view REFUSED = "refused";

std::int64_t DayNumber(const LocalTime& time) {
    const std::chrono::sys_days day = std::chrono::year(time.year) / time.month / time.day;
    return day.time_since_epoch().count();
}

} // namespace

LocalRatingPrompt::LocalRatingPrompt(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs, std::string version)
    : _runtime(runtime), _dialogs(std::move(dialogs)), _version(std::move(version)) {}

void LocalRatingPrompt::Create(RatingSettings settings) {
    _settings = std::move(settings);
    _file = std::make_unique<ClientFile>(_runtime.StorageDirectory().Resolve(FILE_NAME), &_runtime.Unsaved());
    if (!_file->Number(FIRST_DAY)) {
        _file->Set(FIRST_DAY, DayNumber(_runtime.WallClock()));
    }
}

bool LocalRatingPrompt::HasRatedCurrentVersion() const {
    return _file->Text(RATED_VERSION) == _version;
}

bool LocalRatingPrompt::ConditionsMet() const {
    // A clock that has been set back counts as the first day.
    const std::int64_t today = DayNumber(_runtime.WallClock());
    const std::int64_t firstDay = std::min(_file->Number(FIRST_DAY).value_or(today), today);
    return firstDay <= today - _settings.daysUntilPrompt && EventCount() >= _settings.eventsUntilPrompt &&
           _file->Number(REFUSED) != 1 && !HasRatedCurrentVersion();
}

void LocalRatingPrompt::CountSignificantEvent() {
    // Further events change nothing, so they need not wait for the disk.
    if (const std::int64_t count = EventCount(); count < _settings.eventsUntilPrompt) {
        // A count that could not be read is 0, and must not take the place of the real one.
        _file->Raise(EVENTS, count + 1);
    }
    if (_settings.automaticPrompt && ConditionsMet()) {
        Show(_settings.texts);
    }
}

void LocalRatingPrompt::Show(const RatingTexts& texts) {
    _dialogs->Show(
        AlertDialog({texts.title,
                     texts.message,
                     {{.label = texts.rateLabel, .onTap = IfAlive(*this, [this] { OnRateNow(); }), .affirmative = true},
                      {texts.laterLabel, IfAlive(*this, [this] { OnRateLater(); })},
                      {texts.neverLabel, IfAlive(*this, [this] { OnNeverAsk(); })}}}));
}

/// A player who never saw the store has not rated, and is asked again some other time.
void LocalRatingPrompt::OnRateNow() {
    _runtime.OpenUrl(_settings.storePage, *this, [this](bool opened) {
        if (opened) {
            _file->Set(RATED_VERSION, _version);
        } else {
            OnRateLater();
        }
    });
}

void LocalRatingPrompt::OnRateLater() {
    _file->Set(EVENTS, 0);
}

void LocalRatingPrompt::OnNeverAsk() {
    _file->Set(REFUSED, 1);
}

std::int64_t LocalRatingPrompt::EventCount() const {
    return std::max<std::int64_t>(_file->Number(EVENTS).value_or(0), 0);
}

} // namespace brisel::platform
