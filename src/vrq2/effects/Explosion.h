#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/math/Vector2.h"

namespace brisel {

/// The ring of plasma that grows over a cleared block of three by three cells.
class Explosion : public MobileBitmap {
public:
    Explosion();

    /// Plays once from its first frame, with its top-left corner at a point in fractions of the stage.
    void Reset(Vector2 corner);
    void Update();

private:
    int _framesShown = 0;
};

} // namespace brisel
