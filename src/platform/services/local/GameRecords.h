#pragma once

#include "platform/services/local/ClientFile.h"

namespace brisel::platform {

/// What the game service keeps about the player. Changes gather in one transaction until `Commit`, so that a sync
/// of forty achievements waits for the disk once. Each change adds to, raises or sets a value, so a transaction that
/// the disk refused means the same when it lands later.
class GameRecords {
public:
    /// On each leaderboard.
    static constexpr int SCORES_KEPT = 10;

    struct Score {
        int points = 0;
        /// The day on which it was made.
        std::string date;
    };

    /// `unsaved` may be null.
    explicit GameRecords(std::string path, UnsavedChanges* unsaved = nullptr);
    ~GameRecords();

    bool IsSignedIn();
    void SetSignedIn();

    /// The steps made towards an achievement, from 0 to `target`.
    int Steps(std::string_view achievementId, int target);
    void AddSteps(std::string_view achievementId, int steps);
    /// Progress is never taken back.
    void RaiseSteps(std::string_view achievementId, int steps);

    /// Best first; of equal scores, the earlier one.
    std::vector<Score> BestScores(std::string_view leaderboardId);
    void AddScore(std::string_view leaderboardId, const Score& score);

    /// Saves the changes since the last call, all or none, or keeps them until the disk takes them. False when they
    /// can never be saved.
    bool Commit();

private:
    bool CanChange();
    void Change(std::string_view statement, std::initializer_list<SqlValue> parameters);

    ClientFile _file;
    bool _changing = false;
    /// One of the changes since the last commit could not be made.
    bool _failed = false;
    /// Since the last commit, to be made again if the transaction fails.
    std::vector<SqlChange> _changes;
};

} // namespace brisel::platform
