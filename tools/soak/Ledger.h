#pragma once

#include <map>
#include <string>

namespace brisel::soak {

/// Follows the player's progress through one run, and throws when any of it goes backwards or is not saved.
class Ledger {
public:
    /// Comes before the launch, and starts from what the earlier runs have saved.
    explicit Ledger(std::string dataDirectory);

    /// Reads the running game's unlocks, stars and stock of power-ups.
    void CheckGame();
    /// The disk must hold all that has been seen so far. Nothing may still be waiting to be saved.
    void CheckDisk();

private:
    using Progress = std::map<std::string, double>;

    Progress ReadDisk() const;
    void Advance(const std::string& name, double value);

    std::string _dataDirectory;
    /// The most that each measure has been, by its name on the disk.
    Progress _best;
    /// The stock file's text, as of the last look at the game. A stock may shrink, but not between runs.
    std::string _stock;
    bool _gameSeen = false;
};

} // namespace brisel::soak
