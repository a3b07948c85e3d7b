#pragma once

#include "support/Harness.h"

#include <cstdint>

/// A steady player of the real application, who acts by touches alone. It looks one move ahead, knows nothing of the
/// pieces to come and uses no power-ups. It follows the tutorials. Levels count from 0; what cannot be done throws.
///
///     Driver game;
///     menus::StartAtTitle(game);
///     const bot::Outcome outcome = bot::PlaySeededGame(game, 12, seed);
namespace brisel::bot {

struct Outcome {
    bool won = false;
    std::uint32_t score = 0;
    /// What this game was worth, whatever the level had earned before.
    int stars = 0;
    int moves = 0;
    int stuckBoards = 0;
    /// The boards that were drawn until one was accepted.
    int dealAttempts = 0;
};

/// How much of a timed level's clock the bot spends on a move.
double SecondsPerMove(int level);

/// Waits for the running level's board, makes one move and lets the board settle, or the bonus be counted. Returns
/// false, without a move, once the clock has run out.
bool PlayMove(Harness& game);
/// Plays the running level to its end, opens its chests, declines to rate, and returns when the results are at rest.
Outcome PlayLevel(Harness& game);
/// From the title and back to it: opens the level, with the random sequence restarted from `seed`, and plays it.
Outcome PlaySeededGame(Harness& game, int level, std::uint64_t seed);

} // namespace brisel::bot
