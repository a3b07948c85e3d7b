/*
 * Builds the row of star sprites once and shows a count by swapping each star's texture, so no
 * sprite is added or removed later.
 */
#include "appstructure/misc/StarRating.h"

#include "appstructure/repositories/AppAssetStore.h"

#include <cmath>

namespace brisel {

StarRating::StarRating() {
    for (MobileBitmap& star : _stars) {
        AddChild(star);
    }
    SetFilled(0);
}

void StarRating::Arrange(double scale, double pitch) {
    for (int slot = 0; slot < StarsManager::MAX_STARS; ++slot) {
        _stars[slot].SetScale(scale);
        // Each offset is rounded from its own product, so rounding errors do not add up: a pitch
        // of 58.4 gives 0, 58 and 117.
        _stars[slot].x = std::round(slot * pitch);
    }
}

void StarRating::SetFilled(int count) {
    for (int slot = 0; slot < StarsManager::MAX_STARS; ++slot) {
        _stars[slot].ApplyTexture(slot < count ? AppAssetStore::popup_results_star_filled
                                               : AppAssetStore::popup_results_star_border);
    }
}

} // namespace brisel
