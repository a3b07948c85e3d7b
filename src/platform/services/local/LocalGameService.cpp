/*
 * Answers game service requests from a local database and shows the views in the game's own
 * dialogs. A request looks its id up in the catalogue, changes the records and queues a notice
 * through Answer. A task posted to the runtime then commits the changes of all waiting requests at
 * once and sends their notices, so no listener hears of success before the save was tried. Create
 * must come first, as it opens the records that the requests use.
 */
#include "platform/services/local/LocalGameService.h"

#include "platform/Runtime.h"
#include "platform/services/local/ui/GameServiceViews.h"
#include "platform/storage/Directory.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brisel::platform {
namespace {

constexpr int ERROR_UNKNOWN_ID = 1;
constexpr int ERROR_NOT_SAVED = 2;

/// A percentage stands for a whole number of steps, give or take the rounding of the sums that it came from.
constexpr double STEP_TOLERANCE = 1e-4;

constexpr auto MONTHS =
    std::to_array({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});

// Day 5 of month 3 in 2020 gives "5 Mar 2020". Months count from 1, and one outside 1 to 12 makes
// `at` throw.
std::string DateText(const LocalTime& time) {
    return std::to_string(time.day) + ' ' + MONTHS.at(static_cast<std::size_t>(time.month - 1)) + ' ' +
           std::to_string(time.year);
}

// The result points into the given vector, so it holds only while that is unchanged. It is null
// for an unknown id.
template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? &*found : nullptr;
}

void ExplainFailure(GameServiceNotice& notice, int errorId) {
    notice.succeeded = false;
    notice.errorId = errorId;
    notice.message = errorId == ERROR_UNKNOWN_ID ? "The id is not registered." : "The record could not be saved.";
}

} // namespace

LocalGameService::LocalGameService(Runtime& runtime, std::shared_ptr<DialogQueue> dialogs, Kind kind)
    : _runtime(runtime), _dialogs(std::move(dialogs)), _kind(kind) {}

void LocalGameService::Create(GameServiceCatalogue catalogue) {
    _catalogue = std::move(catalogue);
    _records = std::make_unique<GameRecords>(_runtime.StorageDirectory().Resolve(FILE_NAME), &_runtime.Unsaved());
    _signedIn = _records->IsSignedIn();
}

void LocalGameService::SignIn() {
    // The player counts as signed in only once SendAnswers reaches this request's notice, not on
    // return from here.
    _records->SetSignedIn();
    Answer({.request = Request::SIGN_IN});
}

void LocalGameService::ShowAchievements() {
    std::vector<AchievementProgress> achievements;
    for (const GameServiceCatalogue::Achievement& achievement : _catalogue.achievements) {
        const int target = achievement.Target();
        const int steps = _records->Steps(achievement.id, target);
        // Steps are capped at the target when read, so equality means complete even if more were
        // recorded.
        achievements.push_back({achievement, steps, steps == target});
    }
    _dialogs->Show(AchievementsView(View(), std::move(achievements)));
}

void LocalGameService::ShowLeaderboard(std::string_view id) {
    if (const auto* leaderboard = Find(_catalogue.leaderboards, id)) {
        _dialogs->Show(LeaderboardView(View(), leaderboard->name, _records->BestScores(id)));
    } else {
        Answer({.request = Request::VIEW, .succeeded = false, .id = std::string(id)});
    }
}

void LocalGameService::SubmitScore(std::string_view id, int score) {
    const bool known = Find(_catalogue.leaderboards, id) != nullptr;
    if (known) {
        _records->AddScore(id, {score, DateText(_runtime.WallClock())});
    }
    Answer({Request::SUBMIT_SCORE, known, std::string(id)});
}

void LocalGameService::Unlock(std::string_view id) {
    const auto* achievement = Find(_catalogue.achievements, id);
    if (achievement != nullptr) {
        _records->RaiseSteps(id, achievement->Target());
    }
    Answer({Request::UNLOCK, achievement != nullptr, std::string(id)});
}

void LocalGameService::Increment(std::string_view id, int steps) {
    const bool known = Find(_catalogue.achievements, id) != nullptr;
    if (known) {
        // A negative count adds nothing, though the notice repeats the number as it was given.
        _records->AddSteps(id, std::max(steps, 0));
    }
    Answer({Request::INCREMENT, known, std::string(id), steps});
}

void LocalGameService::ReportProgress(std::string_view id, double percent) {
    const auto* achievement = Find(_catalogue.achievements, id);
    if (achievement != nullptr && percent > 0) {
        // With a target of 3, 33.333 percent gives 0.99999 steps. The tolerance lifts that to
        // 1.00009, which the cast cuts to 1, where it would otherwise be 0. Anything above 100
        // percent counts as the full target.
        const double steps = std::min(percent / 100, 1.0) * achievement->Target();
        _records->RaiseSteps(id, static_cast<int>(steps + STEP_TOLERANCE));
    }
    Answer({Request::REPORT_PROGRESS, achievement != nullptr, std::string(id)});
}

/// The views name the service as the game's own texts do.
ServiceView LocalGameService::View() {
    // Closing a view leaves nothing to save, so its notice is sent directly and not queued.
    return {_kind == Kind::GAME_CENTER ? "Game Center" : "Google+",
            IfAlive(*this, [this] { Send({.request = Request::VIEW}); })};
}

void LocalGameService::Answer(GameServiceNotice notice) {
    if (!notice.succeeded) {
        ExplainFailure(notice, ERROR_UNKNOWN_ID);
    }
    // Only the first waiting answer posts the task, and later ones join its batch. This relies on
    // the task running after the push below.
    if (_answers.empty()) {
        _runtime.Post(*this, [this] { SendAnswers(); });
    }
    _answers.push_back(std::move(notice));
}

void LocalGameService::SendAnswers() {
    const bool saved = _records->Commit();
    // The list is emptied before any notice goes out, so a request made by the listener starts a
    // new batch with its own task.
    for (GameServiceNotice& notice : std::exchange(_answers, {})) {
        if (notice.request == Request::SIGN_IN) {
            // A sign-in that cannot be remembered still holds for this run.
            _signedIn = true;
        } else if (notice.succeeded && !saved) {
            // One failed commit turns every success in the batch into a failure, while an unknown
            // id keeps its own reason.
            ExplainFailure(notice, ERROR_NOT_SAVED);
        }
        Send(notice);
    }
}

void LocalGameService::Send(const GameServiceNotice& notice) const {
    if (onNotice) {
        onNotice(notice);
    }
}

} // namespace brisel::platform
