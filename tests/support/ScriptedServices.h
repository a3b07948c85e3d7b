#pragma once

#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <deque>

namespace brisel {

/// Puts a new client of that class in one of the runtime's places, and returns it:
/// `auto& alerts = Install<ScriptedAlerts>(game.GetRuntime().GetServices().alerts);`
template <class Client, class Interface, class... Arguments>
Client& Install(std::unique_ptr<Interface>& place, Arguments... arguments) {
    place = std::make_unique<Client>(arguments...);
    return static_cast<Client&>(*place);
}

/// Shows nothing, and keeps the alerts for the test to read and answer.
struct ScriptedAlerts : platform::Alerts {
    void Show(platform::Alert alert) override { shown.push_back(std::move(alert)); }

    std::deque<platform::Alert> shown;
};

/// Keeps every request until the test answers it.
struct ScriptedGameService : platform::GameService {
    using Notice = platform::GameServiceNotice;
    using Request = Notice::Request;

    explicit ScriptedGameService(Kind serviceKind = Kind::GOOGLE_PLAY_GAMES) : kind(serviceKind) {}

    /// Answers every waiting request alike, and returns their descriptions.
    std::vector<std::string> AnswerAll(bool succeeded = true, int errorId = 0, const std::string& message = "");

    Kind GetKind() const override { return kind; }
    void Create(platform::GameServiceCatalogue /*catalogue*/) override {}
    bool IsSignedIn() const override { return signedIn; }
    void SignIn() override;
    void ShowAchievements() override;
    void ShowLeaderboard(std::string_view id) override;
    void SubmitScore(std::string_view id, int score) override;
    void Unlock(std::string_view id) override;
    void Increment(std::string_view id, int steps) override;
    void ReportProgress(std::string_view id, double percent) override;

    struct Waiting {
        /// Such as "sign in", "achievements", "leaderboard ID", "score ID 900", "unlock ID", "increment ID 3" or
        /// "report ID 50".
        std::string description;
        Notice answer;
    };

    Kind kind;
    bool signedIn = false;
    std::vector<Waiting> waiting;
};

/// Keeps what it is asked to show; the test sends the notices.
struct ScriptedSharing : platform::SharingClient {
    void Notify(platform::FacebookNotice::Kind kind, const std::string& data = "");

    void Create() override {}
    bool IsFacebookSupported() const override { return hasFacebook; }
    void InitFacebook(std::string_view /*appId*/) override {}
    bool IsFacebookLoggedIn() const override { return loggedIn; }
    void LogInToFacebook(std::string_view permissions) override { logins.emplace_back(permissions); }
    void ShowFeedDialog(const platform::FeedPost& post) override { posts.push_back(post); }
    void ShowFriendRequestDialog(std::string_view message, std::string_view title) override {
        friendRequests.push_back({.title = std::string(title), .message = std::string(message)});
    }
    bool IsTweetSheetAvailable() const override { return hasTweetSheet; }
    void ShowTweetSheet(std::string_view text) override { tweets.emplace_back(text); }
    bool IsEmailAvailable() const override { return hasEmail; }
    void ShowEmailComposer(const platform::Email& email) override { emails.push_back(email); }

    bool hasFacebook = true;
    bool hasTweetSheet = true;
    bool hasEmail = true;
    bool loggedIn = false;
    std::vector<std::string> logins;
    std::vector<platform::FeedPost> posts;
    std::vector<platform::Alert> friendRequests;
    std::vector<std::string> tweets;
    std::vector<platform::Email> emails;
};

/// Answers as the test has set it, and keeps what it is asked to show.
struct ScriptedRating : platform::RatingPrompt {
    void Create(platform::RatingSettings given) override { settings = std::move(given); }
    bool HasRatedCurrentVersion() const override { return rated; }
    bool ConditionsMet() const override { return conditionsMet; }
    void CountSignificantEvent() override { ++events; }
    void Show(const platform::RatingTexts& texts) override { shown.push_back(texts); }

    platform::RatingSettings settings;
    bool rated = false;
    bool conditionsMet = false;
    int events = 0;
    std::vector<platform::RatingTexts> shown;
};

} // namespace brisel
