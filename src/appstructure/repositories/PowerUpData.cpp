/*
 * Fills the power-up catalogue, which other code reads by id. Four entries share the same base
 * cooldowns, while the fifth rests half as long again and builds its text from game constants.
 * Keys and texture names are held as views, which copy no characters, so the strings behind them
 * must live as long as the map does. Each assignment replaces a whole entry, so running it twice
 * gives the same catalogue.
 */
#include "appstructure/repositories/PowerUpData.h"

#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "vrq2/data/GameData.h"

namespace brisel {
namespace {

// Both amounts come from the constants in `GameData`, so the text follows when they are tuned.
// This is also why `info` is an owned string while the texture names are views: the joined text
// has no literal behind it.
std::string ExtendPlayInfo() {
    return "Extend Play: In ‘Classic’ or ‘Speed Puzzle’ modes this powerup immediately adds " +
           std::to_string(GameData::EXTEND_PLAY_TIME_BONUS) +
           " extra seconds to your time. In ‘Puzzle’ mode this powerup adds " +
           std::to_string(GameData::EXTEND_PLAY_MOVE_BONUS) + " extra moves to your move count!";
}

} // namespace

void PowerUpData::Initialize() {
    // The designated initializers must keep the member order of `PowerUpDataProperties`. A member
    // left out would be zero or empty without an error.
    Data[PowerUps::POWERUP_ONE] = {
        .type = PowerUpTypes::PERSISTENT,
        .timerCooldown = POWERUP_TIMER_COOLDOWN_BASE,
        .moveCooldown = POWERUP_MOVE_COOLDOWN_BASE,
        .upTexture = AppAssetStore::popup_powerUpSelect_button_powerUpOneUp,
        .downTexture = AppAssetStore::popup_powerUpSelect_button_powerUpOneDown,
        .bigTexture = AppAssetStore::popup_mysteryBox_powerUpOne_imageBig,
        .info = "Jewel Destroyer: When this power up is activated, touch any Jewel to destroy all matching jewels!",
    };
    Data[PowerUps::POWERUP_TWO] = {
        .type = PowerUpTypes::PERSISTENT,
        .timerCooldown = POWERUP_TIMER_COOLDOWN_BASE,
        .moveCooldown = POWERUP_MOVE_COOLDOWN_BASE,
        .upTexture = AppAssetStore::popup_powerUpSelect_button_powerUpTwoUp,
        .downTexture = AppAssetStore::popup_powerUpSelect_button_powerUpTwoDown,
        .bigTexture = AppAssetStore::popup_mysteryBox_powerUpTwo_imageBig,
        .info = "Almighty Lightning: When this power up is activated, touch any Jewel and all the jewels in the same "
                "row and column will be destroyed!",
    };
    Data[PowerUps::POWERUP_THREE] = {
        .type = PowerUpTypes::PERSISTENT,
        .timerCooldown = POWERUP_TIMER_COOLDOWN_BASE,
        .moveCooldown = POWERUP_MOVE_COOLDOWN_BASE,
        .upTexture = AppAssetStore::popup_powerUpSelect_button_powerUpThreeUp,
        .downTexture = AppAssetStore::popup_powerUpSelect_button_powerUpThreeDown,
        .bigTexture = AppAssetStore::popup_mysteryBox_powerUpThree_imageBig,
        .info = "Plasma Burst: When this power up is activated, touch any Jewel and all the jewels that are "
                "surrounding it will be destroyed!",
    };
    // The 2 rows are written into this text by hand, unlike Extend Play's amounts, so a change to
    // the effect has to be repeated here.
    Data[PowerUps::POWERUP_FOUR] = {
        .type = PowerUpTypes::PERSISTENT,
        .timerCooldown = POWERUP_TIMER_COOLDOWN_BASE,
        .moveCooldown = POWERUP_MOVE_COOLDOWN_BASE,
        .upTexture = AppAssetStore::popup_powerUpSelect_button_powerUpFourUp,
        .downTexture = AppAssetStore::popup_powerUpSelect_button_powerUpFourDown,
        .bigTexture = AppAssetStore::popup_mysteryBox_powerUpFour_imageBig,
        .info = "Board Breaker: Activate this power up to immediately remove the bottom 2 rows of the board!",
    };
    // The multiplication has to come first: 20 * 3 / 2 gives 30 seconds and 10 * 3 / 2 gives 15
    // moves, whereas 3 / 2 on its own is 1 in integers and would leave the base values.
    Data[PowerUps::POWERUP_FIVE] = {
        .type = PowerUpTypes::PERSISTENT,
        .timerCooldown = POWERUP_TIMER_COOLDOWN_BASE * 3 / 2,
        .moveCooldown = POWERUP_MOVE_COOLDOWN_BASE * 3 / 2,
        .upTexture = AppAssetStore::popup_powerUpSelect_button_powerUpFiveUp,
        .downTexture = AppAssetStore::popup_powerUpSelect_button_powerUpFiveDown,
        .bigTexture = AppAssetStore::popup_mysteryBox_powerUpFive_imageBig,
        .info = ExtendPlayInfo(),
    };
}

} // namespace brisel
