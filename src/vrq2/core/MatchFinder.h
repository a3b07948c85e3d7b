#pragma once

#include "KVR_Vantle/util/StaticClass.h"

namespace brisel {

/// Finds the lines of three or more pieces of one colour.
class MatchFinder {
public:
    STATIC_CLASS(MatchFinder, "The MatchFinder should not be instantiated.");

    /// Writes the matches of the full piece grid to the front of `GameRegistry::Matches`, and returns how many.
    /// They come in this order: Ls and Ts, threes along rows, threes along columns, then longer lines likewise.
    static int FindAllMatches();
    /// Whether the type grid holds any line.
    static bool FindInitialMatches();
};

} // namespace brisel
