#pragma once

#include "vrq2/enum/GameMode.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace brisel {

/// The player's record: the chosen level, its score, the stock of power-ups and the chests that are owed.
class Player {
public:
    /// Loads the stock, or gives a new player the starting one.
    void Initialize();
    /// Whoever changes `PowerUpCounts` calls this right after.
    void SaveCurrentPowerUpCounts() const;

    GameMode CurrentMode = GameMode::CLASSIC;
    std::uint32_t CurrentRound = 0;
    std::uint32_t CurrentLevel = 0; ///< Counts from 0; the player sees one more.
    std::uint32_t LevelScore = 0;
    std::uint32_t RoundScore = 0;
    std::uint32_t HighScore = 0;

    /// The stock, keyed by the ids of `PowerUps`.
    std::map<std::string_view, int> PowerUpCounts;

    /// Chests owed, in memory only: first one mark for each daily objective, then those handed out at a level end.
    std::array<bool, 7> MysteryPrizeEarnedStates{};

private:
    static constexpr std::string_view POWERUP_COUNT_FILENAME = "powerUpCounts.txt";

    void GrantStartingStock();
    void ParseStock(std::string_view text);
};

} // namespace brisel
