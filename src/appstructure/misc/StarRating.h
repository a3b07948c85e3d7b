#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/object/base/SpriteObject.h"
#include "appstructure/misc/StarsManager.h"

#include <array>

namespace brisel {

/// Three stars in a row, filled from the left.
class StarRating : public SpriteObject {
public:
    StarRating();

    /// `pitch` is the distance between two stars' left edges, in pixels.
    void Arrange(double scale, double pitch);
    void SetFilled(int count);

protected:
    const MobileBitmap& Star(int slot) const { return _stars.at(slot); }

private:
    std::array<MobileBitmap, StarsManager::MAX_STARS> _stars;
};

} // namespace brisel
