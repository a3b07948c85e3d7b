#pragma once

#include <string>

namespace brisel::platform {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
};

struct RatingSettings {
    std::string iosAppId;
    /// The page on which this device's store takes ratings.
    std::string storePage;
    /// What an automatic prompt would say.
    RatingTexts texts{};
    /// The conditions are met this many days after the first start, and after this many events.
    int daysUntilPrompt = 0;
    int eventsUntilPrompt = 0;
    bool automaticPrompt = false;
};

/// Asks the player to rate the application in the store, and remembers the answer.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    /// Starts the client; comes before every other call.
    virtual void Create(RatingSettings settings) = 0;

    virtual bool HasRatedCurrentVersion() const = 0;
    virtual bool ConditionsMet() const = 0;
    virtual void CountSignificantEvent() = 0;
    virtual void Show(const RatingTexts& texts) = 0;
};

} // namespace brisel::platform
