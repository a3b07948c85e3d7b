/*
 * Lists the achievements and leaderboards as constant data, so that registration and progress work
 * from the same rows. `Achievements::Catalogue` turns the rows into entries for the game service,
 * and the progress checks pick out the rows of one measure and queue results under their ids. Most
 * measures add a level's new counts to the completion in each row's file; `LEVELS` sets it from a
 * lifetime count, and `SCORE` compares one lifetime total with the targets. Rows without a measure
 * are passed over by these checks, so a new one needs code that unlocks it by id.
 */
#pragma once

#include "appstructure/misc/Achievements.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/NumberedNames.h"

#include <array>
#include <string_view>

/// All that is registered with the game service.
namespace brisel::achievement_table {

using enum Achievements::Measure;

// The last three fields decide how a row is earned. With a measure, a target and a file it is
// earned in steps; `SCORE` rows have a target but no file and are unlocked on reaching it; a row
// that leaves all three at their defaults is a feat. So `MATCHES_1` is registered with 500 steps,
// but `SCORE_1` with 0 in spite of its target of 100,000.
struct Row {
    // Registration and progress must use the same id, which is why the rows take theirs from the
    // constants in `Achievements`.
    std::string_view id;
    std::string_view name;
    // Only text: no check reads the number in it. It has to change together with `target`, or for
    // a feat with the constant in the code that unlocks it, such as the 10 stuck boards behind
    // `BOARD_BUSTER`.
    std::string_view description;
    // Rows that share a measure advance side by side, each taking the full count: 10 power-ups
    // complete the tier of 10 and bring the tier of 50 to 20 percent.
    Achievements::Measure measure = FEAT;
    // Counts are divided by this, so a row with a file needs a target above zero. The file keeps
    // the fraction and not the count, so a new target changes the meaning of saved progress: 5 of
    // 10 is kept as 0.5, which would then read as 10 of 20. Two rows must not share a file either,
    // or both would add to one fraction. A score target has to stay within 2,147,483,647, where
    // the lifetime score is capped.
    int target = 0;
    /// Keeps the completion of an achievement that is earned in steps; empty for one that is simply unlocked.
    std::string_view file{};
};

// clang-format off
inline constexpr auto ACHIEVEMENTS = std::to_array<Row>({
    {Achievements::POWERUPS_1, "Spark", "Use 10 power-ups", POWER_UPS, 10, "powerups1"},
    {Achievements::POWERUPS_2, "Live Wire", "Use 50 power-ups", POWER_UPS, 50, "powerups2"},
    {Achievements::POWERUPS_3, "Powerhouse", "Use 100 power-ups", POWER_UPS, 100, "powerups3"},
    {Achievements::POWERUPS_4, "Supernova", "Use 250 power-ups", POWER_UPS, 250, "powerups4"},

    {Achievements::MATCHES_1, "Gem Finder", "Make 500 matches", MATCHES, 500, "matches1"},
    {Achievements::MATCHES_2, "Gem Cutter", "Make 2,500 matches", MATCHES, 2500, "matches2"},
    {Achievements::MATCHES_3, "Jeweller", "Make 5,000 matches", MATCHES, 5000, "matches3"},
    {Achievements::MATCHES_4, "Master Jeweller", "Make 10,000 matches", MATCHES, 10000, "matches4"},

    {Achievements::PUZZLE_1, "Kind Heart", "Bring down 10 hearts", HEARTS, 10, "puzzle1"},
    {Achievements::PUZZLE_2, "Warm Heart", "Bring down 50 hearts", HEARTS, 50, "puzzle2"},
    {Achievements::PUZZLE_3, "Brave Heart", "Bring down 100 hearts", HEARTS, 100, "puzzle3"},
    {Achievements::PUZZLE_4, "Heart of Gold", "Bring down 250 hearts", HEARTS, 250, "puzzle4"},

    {Achievements::LEVELS_1, "Lift-Off", "Earn a star on 4 levels", LEVELS, 4, "levels1"},
    {Achievements::LEVELS_2, "In Orbit", "Earn a star on 16 levels", LEVELS, 16, "levels2"},
    {Achievements::LEVELS_3, "Deep Space", "Earn a star on 32 levels", LEVELS, 32, "levels3"},
    {Achievements::LEVELS_4, "Edge of the Sky", "Earn a star on all 96 levels", LEVELS, 96, "levels4"},

    {Achievements::SCORE_1, "Nest Egg", "Score 100,000 points in all", SCORE, 100'000},
    {Achievements::SCORE_2, "Millionaire", "Score 1,000,000 points in all", SCORE, 1'000'000},
    {Achievements::SCORE_3, "Treasure Trove", "Score 10,000,000 points in all", SCORE, 10'000'000},
    {Achievements::SCORE_4, "Astronomical", "Score 100,000,000 points in all", SCORE, 100'000'000},

    {Achievements::MATCH_L_1, "Cornered", "Make 10 L matches or Plasma Bursts", L_MATCHES, 10, "boxer1"},
    {Achievements::MATCH_L_2, "Right Angle", "Make 50 L matches or Plasma Bursts", L_MATCHES, 50, "boxer2"},
    {Achievements::MATCH_L_3, "Corner Stone", "Make 100 L matches or Plasma Bursts", L_MATCHES, 100, "boxer3"},
    {Achievements::MATCH_L_4, "Architect", "Make 250 L matches or Plasma Bursts", L_MATCHES, 250, "boxer4"},

    {Achievements::MATCH_T_1, "Tee Off", "Make 10 T matches or Almighty Lightnings", T_MATCHES, 10, "crossT1"},
    {Achievements::MATCH_T_2, "Crossroads", "Make 50 T matches or Almighty Lightnings", T_MATCHES, 50, "crossT2"},
    {Achievements::MATCH_T_3, "To a T", "Make 100 T matches or Almighty Lightnings", T_MATCHES, 100, "crossT3"},
    {Achievements::MATCH_T_4, "Southern Cross", "Make 250 T matches or Almighty Lightnings", T_MATCHES, 250, "crossT4"},

    {Achievements::MATCH_4_1, "Quartet", "Line up four jewels 10 times", FOURS, 10, "match4_1"},
    {Achievements::MATCH_4_2, "Foursquare", "Line up four jewels 50 times", FOURS, 50, "match4_2"},
    {Achievements::MATCH_4_3, "Four Winds", "Line up four jewels 100 times", FOURS, 100, "match4_3"},
    {Achievements::MATCH_4_4, "Fourth Dimension", "Line up four jewels 250 times", FOURS, 250, "match4_4"},

    {Achievements::MATCH_5_1, "High Five", "Line up five jewels 10 times", FIVES, 10, "match5_1"},
    {Achievements::MATCH_5_2, "Quintet", "Line up five jewels 50 times", FIVES, 50, "match5_2"},
    {Achievements::MATCH_5_3, "Five Star", "Line up five jewels 100 times", FIVES, 100, "match5_3"},
    {Achievements::MATCH_5_4, "Constellation", "Line up five jewels 250 times", FIVES, 250, "match5_4"},

    {Achievements::ROCKS_1, "Pebble Popper", "Destroy 10 meteors", ROCKS, 10, "rocks1"},
    {Achievements::ROCKS_2, "Rock Breaker", "Destroy 50 meteors", ROCKS, 50, "rocks2"},
    {Achievements::ROCKS_3, "Meteor Shower", "Destroy 100 meteors", ROCKS, 100, "rocks3"},
    {Achievements::ROCKS_4, "Stardust", "Destroy 250 meteors", ROCKS, 250, "rocks4"},

    {Achievements::MATCH_TYPES, "Full Set", "Match 3, 4, 5, L and T in one level"},
    {Achievements::CHAIN_REACTION, "Chain Reaction", "Set off 6 more matches with one swap"},
    {Achievements::QUICKDRAW, "Quickdraw", "Make 100 matching swaps in a score level"},
    {Achievements::RING_IN_ONE, "Love at First Sight", "Clear a heart in the first second or move"},
    {Achievements::NICK_OF_TIME, "Nick of Time", "Win with at most 1 second or move left"},
    {Achievements::ALL_COLORS, "Rainbow", "Match all 7 colours by swaps in one level"},
    {Achievements::BOARD_BUSTER, "Board Buster", "Get the board stuck 10 times in one level"},
    {Achievements::PRIZE_PUPIL, "Prize Pupil", "Claim all three daily prizes on one day"},
    {Achievements::ALL_THAT_GLITTERS, "All That Glitters", "Claim 60 daily prizes", PRIZES, 60, "prizes"},
    {Achievements::AWESOME_DUDES, "Curtain Call", "Open the credits"},
});
// clang-format on

/// One leaderboard a level, in level order.
inline constexpr NumberedNames<AppRegistry::NUM_LEVELS> LEADERBOARD_IDS{"brisel.leaderboard.level_##", 1};

} // namespace brisel::achievement_table
