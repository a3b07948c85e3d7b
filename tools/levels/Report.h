#pragma once

#include "levels/Measurement.h"

#include <span>
#include <string>

namespace brisel::levels {

/// Prints a Markdown table of the levels and, when all were measured, one of the map's pages.
void PrintTables(std::span<const Measurement> levels);

/// Says, a line each, where the levels miss the difficulty that the game aims at. The aims for the pages and for the
/// whole game are checked only when all levels were measured.
std::vector<std::string> FindMissedAims(std::span<const Measurement> levels);

} // namespace brisel::levels
