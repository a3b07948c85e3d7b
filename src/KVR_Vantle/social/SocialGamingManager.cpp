/*
 * Passes unlocks, steps, scores and view requests to the platform's game service and keeps track
 * of what became of them. Queued achievements wait in two maps until SyncAchievements sends them,
 * and BeginRequest holds them back while nobody is signed in. Answers return through OnNotice,
 * which confirms achievements, puts failed steps back in the queue and releases the view lock.
 * Initialize installs that handler, so it must run before the first request.
 */
#include "KVR_Vantle/social/SocialGamingManager.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/util/Notify.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brisel {
namespace {

using platform::GameService;
using platform::GameServiceNotice;
using Request = GameServiceNotice::Request;

/// The error of Google Play Games that does not count as a failure.
constexpr int HARMLESS_ERROR_ID = 5;
constexpr double FULL_COMPLETION = 100;

constexpr std::string_view DISABLED_BY_USER = "The requested operation has been cancelled or disabled by the user.";
constexpr std::string_view DISABLED_EXPLANATION = "Attempted sign-in to Game Center failed because Game Center is "
                                                  "disabled. Please re-enable Game Center and try logging in again.";

GameService* Service() {
    return platform::Runtime::Get().GetServices().games.get();
}

// Uses the service without a null check, so it may be called only after BeginRequest has succeeded
// or while a notice from the service is being handled.
bool IsGameCenter() {
    return Service()->GetKind() == GameService::Kind::GAME_CENTER;
}

// Adds in a wider type and caps the sum at the largest int, so a long queue cannot overflow. A
// negative amount counts as 0: 5 steps and -3 more stay 5.
void AddSteps(int& steps, int more) {
    steps = static_cast<int>(
        std::min<long long>(static_cast<long long>(steps) + std::max(more, 0), std::numeric_limits<int>::max()));
}

} // namespace

SocialGamingManager::~SocialGamingManager() {
    // The handler captures this object and must be gone before it is.
    if (GameService* service = Service()) {
        service->onNotice = nullptr;
    }
}

void SocialGamingManager::Initialize() {
    _requestCount = 0;
    _syncErrorCount = 0;
    _countingRequests = false;
    _working = false;
    _achievementStates.clear();
    _achievementIncrements.clear();
    _reportsUnderWay.clear();
    if (GameService* service = Service()) {
        service->onNotice = [this](const GameServiceNotice& notice) { OnNotice(notice); };
    }
}

void SocialGamingManager::UserSignIn() {
    if (Service() != nullptr && !IsUserSignedIn()) {
        Service()->SignIn();
    }
}

bool SocialGamingManager::IsUserSignedIn() const {
    return Service() != nullptr && Service()->IsSignedIn();
}

void SocialGamingManager::ShowAchievements() {
    if (BeginView()) {
        Service()->ShowAchievements();
    }
}

bool SocialGamingManager::ShowLeaderboards(std::string_view leaderboardId) {
    if (!BeginView()) {
        return false;
    }
    Service()->ShowLeaderboard(leaderboardId);
    return true;
}

void SocialGamingManager::QueueNewAchievement(std::string_view achievementId) {
    // An id that is already present keeps its entry, so queueing a confirmed achievement again
    // does not send it again.
    _achievementStates.emplace(achievementId, false);
}

void SocialGamingManager::QueueNewAchievementIncrement(std::string_view achievementId, int numSteps,
                                                       double completion) {
    Increment& increment = _achievementIncrements[std::string(achievementId)];
    AddSteps(increment.numSteps, numSteps);
    // Steps add up but the completion is replaced: 2 steps at 20 and then 3 steps at 50 leave 5
    // steps at 50.
    increment.completion = completion;
}

void SocialGamingManager::SyncAchievements() {
    for (const auto& [id, confirmed] : _achievementStates) {
        if (!confirmed) {
            UnlockAchievement(id);
        }
    }
    for (auto& [id, increment] : _achievementIncrements) {
        if (increment.numSteps > 0) {
            IncrementAchievement(id, increment);
        }
    }
}

void SocialGamingManager::UpdateHighScore(std::string_view leaderboardId, int score) {
    if (BeginRequest()) {
        Service()->SubmitScore(leaderboardId, score);
    }
}

void SocialGamingManager::UnlockAchievement(std::string_view achievementId) {
    if (BeginRequest()) {
        IsGameCenter() ? Service()->ReportProgress(achievementId, FULL_COMPLETION) : Service()->Unlock(achievementId);
    }
}

void SocialGamingManager::IncrementAchievement(std::string_view achievementId, Increment& increment) {
    if (!BeginRequest()) {
        return;
    }
    // Emptied before the send, so that another sync before the answer finds 0 steps and skips
    // them, and steps returned by a failure are not wiped out.
    const int steps = std::exchange(increment.numSteps, 0);
    if (IsGameCenter()) {
        // Recorded before the report goes out, so that its answer can find the steps.
        _reportsUnderWay.emplace(achievementId, steps);
        Service()->ReportProgress(achievementId, increment.completion);
    } else {
        Service()->Increment(achievementId, steps);
    }
}

bool SocialGamingManager::BeginRequest() {
    if (!IsUserSignedIn()) {
        return false;
    }
    _requestCount += _countingRequests ? 1 : 0;
    return true;
}

bool SocialGamingManager::BeginView() {
    // The exchange tests and sets the flag in one step: the first call gets false back and goes
    // on, while a second call before EndView gets true and is turned away.
    return !std::exchange(_working, true) && Service() != nullptr;
}

void SocialGamingManager::EndView() {
    if (std::exchange(_working, false)) {
        Global::StageRef->DispatchEvent(KVREvents::GAMES_VIEW_CLOSED);
    }
}

void SocialGamingManager::OnNotice(const GameServiceNotice& notice) {
    if (notice.request == Request::SIGN_IN) {
        notice.succeeded ? OnSignedIn() : OnSignInFailed(notice.message);
    } else if (notice.request == Request::VIEW) {
        EndView();
    } else {
        OnAnswer(notice);
    }
}

void SocialGamingManager::OnSignedIn() {
    // The exchange yields the old value. Outside Game Center the first sign-in therefore only sets
    // the flag and later ones sync, while Game Center syncs at each sign-in.
    if (std::exchange(_signedIn, true) || IsGameCenter()) {
        SyncAchievements();
    }
    Global::StageRef->DispatchEvent(KVREvents::GAMES_SIGNED_IN);
}

void SocialGamingManager::OnSignInFailed(const std::string& message) {
    if (IsGameCenter()) {
        // The first failure of this kind shows the explanation and creates the marker file. While
        // that file exists, the service's own message is shown instead.
        const bool explain = message.find(DISABLED_BY_USER) != std::string::npos &&
                             !Global::DataLoaderRef->CheckIfFileExists(ERROR_BLOCK_FILE_NAME);
        NotifyPlayer(explain ? DISABLED_EXPLANATION : message);
        if (explain) {
            Global::DataLoaderRef->CreateNewFile(ERROR_BLOCK_FILE_NAME);
        }
    }
    // Releases a view that was requested before the sign-in failed; otherwise the flag would stay
    // set and block later views.
    EndView();
}

void SocialGamingManager::OnAnswer(const GameServiceNotice& notice) {
    // With Game Center each unsuccessful answer is a failure. Elsewhere the harmless error is let
    // through, so its steps are not queued again.
    const bool failed = !notice.succeeded && (IsGameCenter() || notice.errorId != HARMLESS_ERROR_ID);
    const bool isReport = notice.request == Request::REPORT_PROGRESS;
    if (notice.succeeded && (isReport || notice.request == Request::UNLOCK)) {
        _achievementStates[notice.id] = true;
    }
    // The steps are taken even after a success, which removes the finished report from the record.
    // If 3 steps fail while 2 new ones are waiting, 5 are queued for the next sync.
    if (const int steps = isReport ? TakeReportedSteps(notice.id) : notice.steps; failed && steps > 0) {
        AddSteps(_achievementIncrements[notice.id].numSteps, steps);
    }
    CountAnswer(failed);
}

int SocialGamingManager::TakeReportedSteps(const std::string& achievementId) {
    // Equal keys keep their order of insertion, so the first entry is the oldest report. An id
    // without an entry, such as one that was only unlocked, yields 0.
    const auto [oldest, end] = _reportsUnderWay.equal_range(achievementId);
    return oldest == end ? 0 : _reportsUnderWay.extract(oldest).mapped();
}

void SocialGamingManager::CountAnswer(bool failed) {
    if (_requestCount == 0) {
        return;
    }
    _syncErrorCount += failed ? 1 : 0;
    // With 3 counted requests and one failure, the third answer brings the count to 0 and sends
    // the event with error. The error count is cleared for the next round.
    if (--_requestCount == 0) {
        const bool anyFailed = std::exchange(_syncErrorCount, 0) > 0;
        Global::StageRef->DispatchEvent(anyFailed ? KVREvents::GAMES_FINISHED_SYNC_WITH_ERROR
                                                  : KVREvents::GAMES_FINISHED_SYNC);
    }
}

} // namespace brisel
