#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brisel::platform {

/// What a game's makers register with the service: its achievements and leaderboards.
struct GameServiceCatalogue {
    struct Achievement {
        std::string id;
        std::string name;
        /// What earns it.
        std::string description;
        /// The steps that complete it; 0 for one that is unlocked at a stroke.
        int steps = 0;

        /// An unlock counts as one step.
        int Target() const { return steps > 0 ? steps : 1; }
    };

    struct Leaderboard {
        std::string id;
        std::string name;
    };

    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;
};

/// An answer of the game service.
struct GameServiceNotice {
    /// The request that is answered. A view answers when it closes.
    enum class Request { SIGN_IN, VIEW, UNLOCK, INCREMENT, REPORT_PROGRESS, SUBMIT_SCORE };

    Request request = Request::SIGN_IN;
    bool succeeded = true;
    /// The achievement or leaderboard of the request.
    std::string id{};
    /// The steps of an increment.
    int steps = 0;
    /// Why it failed: a number from Google Play Games, a text from Game Center.
    int errorId = 0;
    std::string message{};
};

/// The client of the device's service for achievements and leaderboards. Every request is answered by exactly one
/// notice, between frames and never from within the request.
class GameService {
public:
    enum class Kind { GOOGLE_PLAY_GAMES, GAME_CENTER };

    virtual ~GameService() = default;

    virtual Kind GetKind() const = 0;
    /// Starts the client; comes before every request.
    virtual void Create(GameServiceCatalogue catalogue) = 0;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(std::string_view id) = 0;
    virtual void SubmitScore(std::string_view id, int score) = 0;

    /// Google Play Games counts achievements in steps.
    virtual void Unlock(std::string_view id) = 0;
    virtual void Increment(std::string_view id, int steps) = 0;
    /// Game Center takes their completion, from 0 to 100.
    virtual void ReportProgress(std::string_view id, double percent) = 0;

    /// Hears the answers; may be empty.
    std::function<void(const GameServiceNotice&)> onNotice;
};

} // namespace brisel::platform
