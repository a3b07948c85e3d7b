/*
 * Holds the highest value seen for each measure of progress and throws as soon as a reading falls
 * below it. The constructor takes the first values from the save files, CheckGame raises them from
 * the running game, and CheckDisk demands that the files have caught up. Both feed Advance, so a
 * measure needs the same name in memory and on disk. The stock of power-ups can shrink, so it is
 * compared as text for equality instead.
 */
#include "Ledger.h"

#include "appstructure/misc/AchievementTable.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/storage/Directory.h"
#include "platform/storage/Disk.h"
#include "support/SavedData.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace brisel::soak {
namespace {

constexpr std::string_view STOCK_FILE = "powerUpCounts.txt";

/// Unlocks, finished tutorials, stars, best scores and achievements. The daily challenge starts anew by design.
bool OnlyGrows(std::string_view file) {
    return file.ends_with(".vrq") || file.starts_with("stars") || file == "score" || file == "highScores.db" ||
           file == "gameService.db" ||
           std::ranges::count(achievement_table::ACHIEVEMENTS, file, &achievement_table::Row::file) > 0;
}

std::string StockText(const Player& player) {
    std::string text;
    for (const std::string_view id : PowerUps::OrderValidator) {
        text += std::to_string(player.PowerUpCounts.at(id)) + ',';
    }
    return text;
}

// A missing file reads as four zeros. The trailing comma matters, because the text is compared
// character by character with what StockText builds.
std::string SavedStock(const std::string& dataDirectory) {
    return platform::Disk().Read(platform::Directory(dataDirectory).Resolve(STOCK_FILE)).value_or("0,0,0,0,");
}

void RequireSameStock(const std::string& held, const std::string& saved) {
    if (held != saved) {
        throw std::runtime_error("The player holds the power-ups " + held + " but the disk says " + saved);
    }
}

} // namespace

Ledger::Ledger(std::string dataDirectory)
    : _dataDirectory(std::move(dataDirectory)), _best(ReadDisk()), _stock(SavedStock(_dataDirectory)) {}

void Ledger::CheckGame() {
    // The save holds the index of the last unlocked level, hence the count less one: levels 0 to 2
    // unlocked give 2. With none unlocked the value is -1, which Advance rejects.
    Advance(std::string(AppRegistry::LEVEL_SAVE_NAME), std::ranges::count(AppRegistry::LevelsUnlocked, true) - 1);
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        Advance("stars" + std::to_string(level) + ".vrq2", AppRegistry::starsEarned[level]);
    }
    const std::string earlierStock = std::exchange(_stock, StockText(*AppRegistry::CurrentPlayer));
    // Only the first look compares, while the earlier stock is still what the constructor read
    // from disk. Later looks just replace it, since power-ups may have been spent.
    if (!std::exchange(_gameSeen, true)) {
        RequireSameStock(_stock, earlierStock);
    }
}

void Ledger::CheckDisk() {
    Progress saved = ReadDisk();
    // A measure that has vanished from the disk is entered as 0, so that Advance throws if it was
    // ever higher. Without this a lost file would go unnoticed.
    for (const auto& [name, best] : _best) {
        saved.try_emplace(name, 0);
    }
    for (const auto& [name, value] : saved) {
        Advance(name, value);
    }
    RequireSameStock(_stock, SavedStock(_dataDirectory));
}

Ledger::Progress Ledger::ReadDisk() const {
    Progress progress;
    for (const auto& [file, values] : ReadSavedData(_dataDirectory)) {
        for (const auto& [key, value] : OnlyGrows(file) ? values : SavedValues{}) {
            // A marker is an empty file, and counts by being there.
            const bool isMarker = value.empty() && file.ends_with(".vrq");
            progress[file + key] = isMarker ? 1 : std::strtod(value.c_str(), nullptr);
        }
    }
    return progress;
}

void Ledger::Advance(const std::string& name, double value) {
    // A name seen for the first time starts from 0, and an equal value passes.
    if (const double best = std::exchange(_best[name], value); value < best) {
        throw std::runtime_error("Progress went backwards: " + name + " fell from " + std::to_string(best) + " to " +
                                 std::to_string(value) + ".");
    }
}

} // namespace brisel::soak
