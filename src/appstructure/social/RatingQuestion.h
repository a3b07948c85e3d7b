#pragma once

#include "platform/Tracked.h"

#include <functional>

namespace brisel {

/// Asks the player to rate the game, until they decline or have rated this version.
class RatingQuestion : public platform::Tracked {
public:
    /// No e-mail composer opens while `isBusy` holds.
    explicit RatingQuestion(std::function<bool()> isBusy);

    /// Runs at every opening of the results: counts it, or asks once enough have been counted.
    void AskIfDue();

private:
    std::function<bool()> _isBusy;
};

} // namespace brisel
