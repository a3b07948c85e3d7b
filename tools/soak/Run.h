#pragma once

#include "Guide.h"
#include "Ledger.h"
#include "Monkey.h"
#include "Observer.h"
#include "Surroundings.h"
#include "support/Driver.h"

namespace brisel::soak {

/// The application from its launch until it is quit, in the middle of whatever it is doing by then.
class Run : public platform::Tracked {
public:
    Run(const HarnessOptions& options, Ledger& ledger, Tally& tally);

    /// Throws when the game breaks.
    void Play(std::int64_t frames);

    /// Where the game stands, for the report of a failure.
    std::string Describe();
    void SaveScreenshot(const std::string& pngFile);

private:
    /// Thrown out of the last frame, which may lie anywhere within a gesture.
    struct TimeIsUp {};

    void FoolAround();
    void Inspect();
    void AfterFrame();
    void CheckProgress();

    Driver _game;
    Dice _dice;
    Ledger& _ledger;
    Tally& _tally;
    Surroundings _surroundings{_game, _dice, _tally};
    Observer _observer{_game, _tally};
    Monkey _monkey{_game, _dice};
    Guide _guide{_game, _dice, _surroundings};
    std::int64_t _frame = 0;
    std::int64_t _lastFrame = 0;
    bool _loaded = false;
};

} // namespace brisel::soak
