#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "vrq2/data/Grid.h"

namespace brisel {

/// Looks for a move on the board at rest.
class PotentialMatchFinder {
public:
    STATIC_CLASS(PotentialMatchFinder, "The PotentialMatchFinder should not be instantiated.");

    /// Whether the type grid has two neighbouring colours whose swap makes a line. Swaps with a heart do not count.
    static bool DoPossibleMatchesExist();
    /// The first piece in reading order that can be moved into a line, as of the last search that found one.
    static Cell HintIndex() { return _hintIndex; }
    /// Whether the last search found a move; where it found none, `HintIndex` speaks of an earlier board.
    static bool MoveFound() { return _moveFound; }
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState() {
        _hintIndex = {};
        _moveFound = false;
    }

private:
    static inline Cell _hintIndex;
    static inline bool _moveFound = false;
};

} // namespace brisel
