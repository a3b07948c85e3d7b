#pragma once

#include "platform/Tracked.h"

#include <functional>
#include <string_view>

namespace brisel {

/// Asks the player to rate the game, until they decline or have rated this version.
class RatingQuestion : public platform::Tracked {
public:
    /// Once this marker file exists, the question is never asked again.
    static constexpr std::string_view RATE_FILE_NAME = "shouldShowRate";

    /// No e-mail composer opens while `isBusy` holds.
    explicit RatingQuestion(std::function<bool()> isBusy);

    /// Runs at every opening of the results: counts it, or asks once enough have been counted.
    void AskIfDue();

private:
    void OnNotHavingFun() const;
    void OnWriteToSupport() const;

    std::function<bool()> _isBusy;
};

} // namespace brisel
