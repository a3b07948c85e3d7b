#pragma once

namespace brisel {

/// Keeps each level's best star count, on disk and in `AppRegistry`, and knows what score a star takes.
class StarsManager {
public:
    static constexpr int MAX_STARS = 3;
    /// Stands for the player's chosen level where a level is asked for.
    static constexpr int CURRENT_LEVEL = -1;

    static void LoadStarData();
    static void SumStars();
    /// Records a result unless the level already has a better one. Arguments out of range are ignored.
    static void SaveStarData(int level, int stars);

    /// The score that must be beaten for that many stars, or -1 for arguments out of range.
    static int GetTargetScore(int stars, int level = CURRENT_LEVEL);
    /// The stars that the player's level score is worth by itself: it must lie above a threshold, not on it.
    static int StarsForLevelScore();
    /// Whether the level score is worth three stars that the level has not yet been given, which earns a chest.
    static bool IsNewThreeStarScore();
};

} // namespace brisel
