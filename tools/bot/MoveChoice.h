#pragma once

#include "support/Board.h"

#include <optional>

namespace brisel::bot {

/// The swap that best serves the running level's goal, judged by its own matches alone: the one that leaves the
/// least rock to break or the least beneath the hearts, then the one worth most points, then the lowest, as that
/// stirs the board most. The board must be at rest.
std::optional<board::Move> ChooseMove();

} // namespace brisel::bot
