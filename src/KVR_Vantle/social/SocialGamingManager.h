#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brisel {

namespace platform {
struct GameServiceNotice;
}

/// The only code that talks to the game service, Google Play Games or Game Center. It queues achievements until a
/// sync, and announces sign-ins and the end of a counted sync on the stage (see `KVREvents`).
///
/// While the player is not signed in, nothing is sent and everything stays queued.
class SocialGamingManager {
public:
    /// While this marker file exists, a Game Center that is switched off is not explained again.
    static constexpr std::string_view ERROR_BLOCK_FILE_NAME = "GCErrorBlock";

    /// The progress of an achievement that is earned bit by bit.
    struct Increment {
        /// The steps that the service has not been sent yet.
        int numSteps = 0;
        /// From 0 to 100.
        double completion = 0;
    };

    SocialGamingManager() = default;
    SocialGamingManager(const SocialGamingManager&) = delete;
    SocialGamingManager& operator=(const SocialGamingManager&) = delete;
    ~SocialGamingManager();

    void Initialize();

    void UserSignIn();
    bool IsUserSignedIn() const;

    /// The requests sent between these two calls are counted, and an event follows the last of their answers.
    void BeginRequestCounting() { _countingRequests = true; }
    void EndRequestCounting() { _countingRequests = false; }

    /// These are ignored while one of the service's views is open. When the leaderboard is asked for, which a true
    /// result tells, `KVREvents::GAMES_VIEW_CLOSED` follows once it has closed.
    void ShowAchievements();
    bool ShowLeaderboards(std::string_view leaderboardId = {});

    /// An unlock is sent at every sync until the service confirms it.
    void QueueNewAchievement(std::string_view achievementId);
    /// Each step reaches the service once: steps add up until they are sent, and come back if the send fails.
    void QueueNewAchievementIncrement(std::string_view achievementId, int numSteps, double completion);
    void SyncAchievements();

    // These send at once, without the queue.
    void UnlockAchievement(std::string_view achievementId);
    /// Takes the steps that it sends out of the record.
    void IncrementAchievement(std::string_view achievementId, Increment& increment);
    void UpdateHighScore(std::string_view leaderboardId, int score);

private:
    bool BeginRequest();
    bool BeginView();
    void EndView();

    void OnNotice(const platform::GameServiceNotice& notice);
    void OnSignedIn();
    void OnSignInFailed(const std::string& message);
    void OnAnswer(const platform::GameServiceNotice& notice);
    int TakeReportedSteps(const std::string& achievementId);
    void CountAnswer(bool failed);

    int _requestCount = 0;
    int _syncErrorCount = 0;
    bool _countingRequests = false;
    /// A view has been requested and has not closed.
    bool _working = false;
    /// A sign-in has succeeded in this run.
    bool _signedIn = false;
    /// The queued unlocks, each with whether the service has confirmed it.
    std::map<std::string, bool, std::less<>> _achievementStates;
    std::map<std::string, Increment, std::less<>> _achievementIncrements;
    /// The steps behind each unanswered report to Game Center, whose answers know nothing of steps.
    std::multimap<std::string, int> _reportsUnderWay;
};

} // namespace brisel
