#pragma once

#include "KVR_Vantle/enums/ColorEnum.h"
#include "KVR_Vantle/util/StaticClass.h"

#include <array>

namespace brisel {

/// The game's tuning. Times are in seconds, and distances in fractions of the stage, unless a unit is given.
class GameData {
public:
    STATIC_CLASS(GameData, "The GameData should not be instantiated.");

    // Board and pieces

    static constexpr int CLASSIC_BOARD_ROWS = 9;
    static constexpr int CLASSIC_BOARD_COLUMNS = 9;
    /// Attempts at a starting board before the fixed one is used.
    static constexpr int MAX_BOARD_RESETS = 90000;
    static constexpr double HINT_DELAY = 3;
    /// In stage pixels a frame.
    static constexpr double PIECE_SWAP_SPEED = 10;
    /// From the first mark for removal to the sweep.
    static constexpr double PIECE_REMOVE_DELAY = 0.25;
    static constexpr int LOCKED_PIECE_MAX_HEALTH = 3;
    /// The burst of a rock's last hit; earlier hits show their share of it.
    static constexpr int LOCKED_PIECE_NUM_PARTICLES = 8;

    // Level flow and tutorials

    static constexpr double GAME_END_DELAY = 0.2;
    static constexpr double NO_MOVES_FADE_TIME = 1.5;
    /// The move help's starting alpha: above 1, so that it holds before it fades.
    static constexpr double MOVE_HELP_DISPLAY_TIME = 1.5;
    /// The swap help's arrow moves this far a frame, and starts over beyond the threshold.
    static constexpr double HELP_ARROW_SPEED = 0.00075;
    static constexpr double HELP_ARROW_DISTANCE_THRESHOLD = 0.05;
    static constexpr double ZOOM_PIECE_ORIGINAL_SCALE = 20;
    static constexpr double ZOOM_DURATION = 0.75;

    // The bonus count after a won level

    static constexpr double BONUS_COUNT_START_DELAY = 1;
    static constexpr int BONUS_TICKS = 30;
    static constexpr double BONUS_COUNT_TICK_DELAY = 0.05;
    /// For each second or move.
    static constexpr int POINTS_PER_TIME_REMAINING = 500;
    static constexpr double BONUS_COUNT_END_DELAY = 1.5;

    // Power-ups and the stuck board

    static constexpr int EXTEND_PLAY_TIME_BONUS = 10;
    static constexpr int EXTEND_PLAY_MOVE_BONUS = 7;
    /// The share of its cells that a board without moves loses.
    static constexpr double STUCK_BOARD_CLEAR_PERCENT = 0.2;
    /// A draw from 0 to 100 picks the lowest row whose threshold it does not exceed. Low rows are favoured, since
    /// all that stands on them then moves.
    static constexpr int STUCK_BOARD_ROW_8_CHANCE = 26;
    static constexpr int STUCK_BOARD_ROW_7_CHANCE = STUCK_BOARD_ROW_8_CHANCE + 23;
    static constexpr int STUCK_BOARD_ROW_6_CHANCE = STUCK_BOARD_ROW_7_CHANCE + 18;
    static constexpr int STUCK_BOARD_ROW_5_CHANCE = STUCK_BOARD_ROW_6_CHANCE + 8;
    static constexpr int STUCK_BOARD_ROW_4_CHANCE = STUCK_BOARD_ROW_5_CHANCE + 7;
    static constexpr int STUCK_BOARD_ROW_3_CHANCE = STUCK_BOARD_ROW_4_CHANCE + 6;
    static constexpr int STUCK_BOARD_ROW_2_CHANCE = STUCK_BOARD_ROW_3_CHANCE + 5;
    static constexpr int STUCK_BOARD_ROW_1_CHANCE = STUCK_BOARD_ROW_2_CHANCE + 4;
    static constexpr int STUCK_BOARD_ROW_0_CHANCE = STUCK_BOARD_ROW_1_CHANCE + 3;
    /// A board still without a move after this many break-ups in a row has no room for one, and is left at rest.
    static constexpr int STUCK_BOARD_MAX_BREAK_UPS = 50;

    // Clock and HUD

    /// Below this share of its time the clock's bar flashes.
    static constexpr double TIMER_BAR_FLASH_PERCENT = 0.2;
    static constexpr platform::Rgb MOVE_TEXT_COLOR = ColorEnum::AntiqueWhite;
    static constexpr platform::Rgb MOVE_TEXT_FLASH_COLOR = ColorEnum::OrangeRed;
    static constexpr platform::Rgb SCORE_TEXT_COLOR = ColorEnum::AntiqueWhite;

    // Effects

    static constexpr int SCOREBURST_SIZE = 30;
    static constexpr double SCOREBURST_LIFE = 4;
    static constexpr double TIME_BONUS_SCOREBURST_LIFE = 2;
    static constexpr platform::Rgb M3_SCORE_COLOR = ColorEnum::Blue;
    static constexpr platform::Rgb M4_SCORE_COLOR = ColorEnum::Green;
    static constexpr platform::Rgb M5_SCORE_COLOR = ColorEnum::Red;
    /// Also for a score text that comes from no match.
    static constexpr platform::Rgb L_SCORE_COLOR = ColorEnum::Orange;
    static constexpr platform::Rgb BIG_T_SCORE_COLOR = ColorEnum::CornflowerBlue;
    static constexpr platform::Rgb SMALL_T_SCORE_COLOR = ColorEnum::CornflowerBlue;

    static constexpr int PIECE_PARTICLE_EMISSION_BASE = 3;
    /// A burst has fewer than this many particles on top of its base count.
    static constexpr int PIECE_PARTICLE_EMISSION_VARIANCE = 2;
    static constexpr double PIECE_PARTICLE_EMISSION_RADIUS = 0.08;
    static constexpr double PIECE_PARTICLE_SPEED = 0.0015;
    static constexpr double PIECE_PARTICLE_LIFE = 0.4;

    static constexpr double LIGHTNING_LIFE = 0.5;
    static constexpr int LIGHTNING_R = 255;
    static constexpr int LIGHTNING_G = 255;
    static constexpr int LIGHTNING_B = 255;

    /// After its fade delay, in frames, an explosion fades at the rate that would reach the final alpha in frame
    /// `EXPLOSION_FPS`.
    static constexpr double EXPLOSION_INITIAL_ALPHA = 1;
    static constexpr double EXPLOSION_FINAL_ALPHA = 0.7;
    static constexpr int EXPLOSION_FADE_DELAY = 10;
    static constexpr int EXPLOSION_FPS = 932;

    static constexpr double MYSTERY_ICON_FADE_DELAY = 0.85;
    /// In alpha a frame.
    static constexpr double MYSTERY_ICON_FADE_SPEED = 0.005;

    // No rule uses these.

    static constexpr int BASE_MOVE_BONUS = 10, MOVE_BONUS_DECRIMENT = 2;
    static constexpr int BASE_TIME_BONUS = 40, TIME_BONUS_DECRIMENT = 10;
    static constexpr int BONUS_COUNT_TICK_INCREMENT = 20, BONUS_SCORE_INCREMENT = 100;
    static constexpr int BONUS_THRESHOLD_ONE = 1000, BONUS_THRESHOLD_TWO = 4000;
    static constexpr int BONUS_TICK_MULTIPLIER_ONE = 1, BONUS_TICK_MULTIPLIER_TWO = 1;
    static constexpr double SWAP_HELP_FADE_DELAY = 4, SWAP_HELP_FADE_SPEED = 0.002, SWAP_HELP_FADE_MINIMUM = 0.5;
    static constexpr std::array PUZZLE_PIECE_FIRST_ROUND_COLUMNS = {2, 3, 4};
    static constexpr std::array PUZZLE_PIECE_SECOND_ROUND_COLUMNS = {1, 5};

    // What depends on the screen, worked out when the game is first built

    /// The size of a cell in whole stage pixels.
    static inline double PieceWidth = 0;
    static inline double PieceHeight = 0;

    /// The height on which the board's frame is centred.
    static double GameAreaYMidpoint() { return _gameAreaYMidpoint; }
    static void CalculateGameAreaYMidpoint(double top, double bottom) { _gameAreaYMidpoint = (top + bottom) * 0.5; }
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState() { PieceWidth = PieceHeight = _gameAreaYMidpoint = 0; }

private:
    static inline double _gameAreaYMidpoint = 0;
};

} // namespace brisel
