#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "appstructure/misc/StarRating.h"

namespace brisel {

/// The results' three stars. Those that are new fly in from the front of the screen, one after the other.
class StarRow : public StarRating {
public:
    StarRow();

    /// Shows the saved stars at once, and starts flying in those that the new result adds.
    void Award(int savedStars, int newStars);
    void Update();
    /// Also ends the animation.
    void RemoveFromDisplayList() override;

    bool IsZooming() const { return _starsToZoom > 0; }

private:
    void SetZoom(double scale);
    void Land();

    /// On the top layer, in front of everything.
    MobileBitmap _zoomingStar;
    int _starsToZoom = 0;
    /// The slot that the flying star will fill, from 0.
    int _zoomPosition = 0;
    /// The next frame starts a star's flight.
    bool _startZoom = false;
};

} // namespace brisel
