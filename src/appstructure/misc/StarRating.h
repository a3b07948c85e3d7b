#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/object/base/SpriteObject.h"
#include "appstructure/misc/StarsManager.h"

#include <array>

namespace brisel {

/// Three stars in a row, filled from the left.
class StarRating : public SpriteObject {
public:
    /// `gap` is in art pixels.
    StarRating(double scale, double gap);

    void SetFilled(int count);
    /// Spaces the stars by the distance between their left edges, in pixels.
    void SetPitch(double pitch);

protected:
    const MobileBitmap& Star(int slot) const { return _stars.at(slot); }

private:
    std::array<MobileBitmap, StarsManager::MAX_STARS> _stars;
};

} // namespace brisel
