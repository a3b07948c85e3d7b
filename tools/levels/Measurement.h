#pragma once

#include "bot/Bot.h"

#include <array>
#include <vector>

namespace brisel::levels {

/// The sums over the bot's games of one level.
struct Measurement {
    /// From 1, as the player counts.
    int number = 0;
    int games = 0;
    int wins = 0;
    /// The games worth at least one, two and three stars.
    std::array<int, 3> starred{};
    int stuckBoards = 0;
    int dealAttempts = 0;

    void Add(const bot::Outcome& outcome);

    double Percent(int count) const { return 100.0 * count / games; }
    double WinPercent() const { return Percent(wins); }
    double StuckBoardsPerGame() const { return static_cast<double>(stuckBoards) / games; }
    double AttemptsPerDeal() const { return static_cast<double>(dealAttempts) / games; }
};

/// Has the bot play each of these levels that many times, `jobs` levels at once. The seeds are fixed, so a level's
/// figures repeat, whichever others are measured with it. Throws when a game cannot be played to its end.
std::vector<Measurement> Measure(const std::vector<int>& numbers, int games, int jobs);

} // namespace brisel::levels
