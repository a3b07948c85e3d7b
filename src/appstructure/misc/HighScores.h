#pragma once

#include <cstdint>

/// The local database of each level's best score.
namespace brisel::high_scores {

/// Opens the database for the run, creating it and its table when they are missing.
void Open();
/// Keeps the score if it is the level's first or best, and returns the best. When the database fails, that is the
/// score itself.
std::int64_t Record(std::uint32_t level, std::uint32_t score);

} // namespace brisel::high_scores
