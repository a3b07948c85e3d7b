#pragma once

#include "KVR_Vantle/util/StaticClass.h"

#include <string_view>
#include <vector>

namespace brisel {

/// What a mystery chest can hold.
class MysteryBoxData {
public:
    STATIC_CLASS(MysteryBoxData, "The MysteryBoxData should not be instantiated.");

    struct Prize {
        int id; ///< Index into `PowerUps::OrderValidator`.
        std::string_view text;
    };

    static void Initialize();

    /// A chest draws one entry uniformly, so a power-up's odds are its number of entries. Empty until `Initialize`.
    static inline std::vector<Prize> MysteryBoxPrizes;

    // Prizes of points, of which the list holds none

    static constexpr int NUM_SCORE_PRIZES = 0;
    static constexpr int MYSTERY_BOX_LOW_SCORE = 2500;
    static constexpr int MYSTERY_BOX_MID_SCORE = 5000;
    static constexpr int MYSTERY_BOX_HIGH_SCORE = 10000;
};

} // namespace brisel
