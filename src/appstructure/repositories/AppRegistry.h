#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "appstructure/repositories/LevelDesign.h"

#include <array>
#include <string_view>

namespace brisel {

class Player;
class PopupContainer;
class PowerUpContainer;

/// What the menus and the game share: the level tables, the player's progress, the names of the save files and the
/// shell's single objects. It only holds values; each file named here is read and written by its users.
class AppRegistry {
public:
    STATIC_CLASS(AppRegistry, "The AppRegistry should not be instantiated.");

    // Level tables, indexed by level. Levels count from 0; the player sees one more.

    static constexpr int NUM_LEVELS = level_design::LEVELS.size();
    static constexpr auto GAME_MODES = level_design::Column(&level_design::Level::goal);
    static constexpr auto TIME_MODES = level_design::Column(&level_design::Level::limit);
    static constexpr auto LEVEL_TARGET = level_design::Column(&level_design::Level::target);
    static constexpr auto STAR_TARGET = level_design::Column(&level_design::Level::starTarget);
    static constexpr auto LEVEL_LENGTH = level_design::Column(&level_design::Level::length);

    static constexpr GameMode score = GameMode::CLASSIC;
    static constexpr GameMode object = GameMode::SPACE;
    static constexpr GameMode puzzle = GameMode::PUZZLE;

    static constexpr int METEOR_TUTORIAL_LEVEL = 1;
    static constexpr int PUZZLE_TUTORIAL_LEVEL = 2;
    static constexpr int POWERUP_TUTORIAL_LEVEL = 5;
    static constexpr int MOVE_TUTORIAL_LEVEL = 6;

    // Progress

    static inline std::array<bool, NUM_LEVELS> LevelsUnlocked{};
    static inline std::array<int, NUM_LEVELS> starsEarned{}; ///< The best result of each level, 0 to 3.
    static inline int totalStarsEarned = 0;

    // Single objects, owned and published by the title state.

    static inline PopupContainer* Popups = nullptr;
    static inline PowerUpContainer* PowerUpContainerRef = nullptr;
    static inline Player* CurrentPlayer = nullptr;

    // Flags

    static inline bool GameRunning = false;
    static inline bool GamePaused = false;
    static inline bool ShowPreview = true;            ///< The level card is showing; the game waits beneath it.
    static inline bool iOSLeaderboardsTapped = false; ///< The level map picks a leaderboard (on either platform).
    static inline bool PrizeTapped = false;           ///< The chests on show come from a claim, not from a level end.

    // Daily challenge. The lists are indexed by objective: gems, meteors, hearts.

    static constexpr int NUM_PRIZES = 3;
    static constexpr std::array<int, NUM_PRIZES> prizeTarget{1500, 40, 10};
    static inline std::array<int, NUM_PRIZES> prizeProgress{};
    static inline std::array<bool, NUM_PRIZES> prizesEarned{};      ///< Target reached; stays set after the claim.
    static inline std::array<bool, NUM_PRIZES> prizesEarnedToday{}; ///< Claimed since the date last changed.
    static inline int dailyPrize = 0;                               ///< Today's objective.

    static constexpr std::string_view PRIZE_TEXT = "You have earned a prize!\nClaim it from the prize menu";
    static constexpr std::string_view THREE_STAR_PRIZE_TEXT = "Three stars!\nYou have earned a prize";
    static constexpr std::string_view MATCH_PRIZE_TEXT = "What a match!\nYou have earned a prize";
    static inline std::string_view prizeEarnedText; ///< Which of the three the prize banner shows when it next opens.

    /// Whether special matches earn chests of their own.
    static constexpr bool EARN_PRIZES_FROM_PLAY = false;

    // Save files

    using PrizeFileNames = std::array<std::string_view, NUM_PRIZES>;
    static constexpr std::string_view HIGH_SCORES_DB_PATH = "highScores.db";
    static constexpr std::string_view LEVEL_SAVE_NAME = "savedata.vrq";
    static constexpr std::string_view PRIZE_DATE_FILE_NAME = "date.vrq2";
    static constexpr PrizeFileNames PRIZE_PROGRESS_FILE_NAMES{"progress1.vrq2", "progress2.vrq2", "progress3.vrq2"};
    static constexpr PrizeFileNames PRIZE_EARED_FILE_NAMES{"earned1.vrq2", "earned2.vrq2", "earned3.vrq2"};
    static constexpr PrizeFileNames PRIZE_EARED_TODAY_FILE_NAMES{"earnedDay1.vrq2", "earnedDay2.vrq2",
                                                                 "earnedDay3.vrq2"};

    // Title screen layout, in stage heights

    static constexpr double TITLE_GAME_LOGO_Y = 0.1;
    static constexpr double TITLE_MODE_BUTTON_Y_OFFSET = 0.015;
    static constexpr double ROLLOUT_SPEED = 2;            ///< Per second.
    static constexpr double ROLLOUT_BUTTONS_OFFSET = 0.2; ///< Of a roll-out button's height.

    // Outside services. The addresses and ids are placeholders until the game has real pages.

    static constexpr std::string_view APP_URL_ANDROID = "https://example.org/brisel/android";
    static constexpr std::string_view APP_URL_IOS = "https://example.org/brisel/ios";
    static constexpr std::string_view FACEBOOK_URL = "https://example.org/brisel/community";
    static constexpr std::string_view TWITTER_URL = "https://example.org/vantle/news";
    static constexpr std::string_view MORE_GAMES_URL = "https://example.org/vantle/games";
    static constexpr std::string_view SUPPORT_EMAIL = "support@example.org";
    static constexpr std::string_view RATE_PROMPT_IOS_APP_ID = "org.example.brisel";
    static constexpr std::string_view FACEBOOK_APP_ID = "org.example.brisel";
    static constexpr std::string_view FACEBOOK_READ_PERMISSIONS = "basic_info";
    static constexpr std::string_view FACEBOOK_WRITE_PERMISSIONS{};

    // Settings that no reachable screen consults

    static inline int MaxPowerUpsPerLevel = 5;
    static constexpr bool DEBUG = false;
    static constexpr bool POWERUPS_ENABLED = true;
    static constexpr bool MODE_SELECT_ENABLED = true;
    static constexpr int NUMBER_MODES = 3;
    static constexpr double POWERUP_BUTTON_PADDING = 0.02;
    static constexpr double TITLE_MODE_CAPTION_Y_OFFSET = 0.025;
    static constexpr std::array<std::string_view, NUMBER_MODES> _mode_Intro_Texts{
        "Match jewels to reach the target score!", "Match jewels beside the meteors to break them all!",
        "Bring every heart down to the bottom of the board!"};
};

} // namespace brisel
