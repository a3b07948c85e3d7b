/*
 * Fills the chest's prize list by assignment, so a repeated call leaves the same seven entries.
 */
#include "appstructure/repositories/MysteryBoxData.h"

namespace brisel {

void MysteryBoxData::Initialize() {
    constexpr std::string_view TEXT = "Wow!\nYou got a:";
    constexpr Prize JEWEL_DESTROYER{0, TEXT};
    constexpr Prize LIGHTNING{1, TEXT};
    constexpr Prize PLASMA_BURST{2, TEXT};
    constexpr Prize EXTEND_PLAY{3, TEXT};
    // Id 0 takes 3 of the 7 entries, about 43%, and id 3 takes 2, about 29%.
    MysteryBoxPrizes = {JEWEL_DESTROYER, JEWEL_DESTROYER, JEWEL_DESTROYER, LIGHTNING,
                        PLASMA_BURST,    EXTEND_PLAY,     EXTEND_PLAY};
}

} // namespace brisel
