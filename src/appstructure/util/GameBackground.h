#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"

namespace brisel {

/// The starry sky behind a level.
class GameBackground {
public:
    void CreateBackground();
    /// Comes before everything that is to lie in front of it.
    void AddToDisplayList() { _background.AddToDisplayList(); }
    void RemoveFromDisplayList() { _background.RemoveFromDisplayList(); }
    void Update() {}

    double RBottom() const { return _background.RBottom(); }

private:
    MobileBitmap _background;
};

} // namespace brisel
