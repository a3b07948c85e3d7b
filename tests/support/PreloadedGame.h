#pragma once

#include "support/Driver.h"

namespace brisel {

struct ScriptedRating;

/// Makes hundreds of starts affordable. Nearly all the time of a start goes into loading the assets, and nothing is
/// read from or written to the data directory meanwhile. So the application is held on its loading screen, and each
/// start is a child process that goes on from there.
class PreloadedGame {
public:
    explicit PreloadedGame(const HarnessOptions& options);

    /// For a child process: opens the data directory as it is by now, and runs on until the title is at rest.
    Harness& Start();

private:
    Driver _game;
    /// Stands in until the start, and keeps the settings that the application gave.
    ScriptedRating& _rating;
};

} // namespace brisel
