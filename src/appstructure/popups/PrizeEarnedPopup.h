#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/screens/PopupDisplay.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/object/base/SpriteObject.h"
#include "KVR_Vantle/util/StopWatch.h"

namespace brisel {

/// The banner that announces a prize without interrupting play: it slides in from the top, holds, and slides out.
class PrizeEarnedPopup : public PopupDisplay {
public:
    PrizeEarnedPopup();

    /// Shows `AppRegistry::prizeEarnedText`. A banner that is already showing starts over.
    void AddToDisplayList() override;
    void RemoveFromDisplayList() override;
    /// The banner moves only while this is called, once a frame.
    void Update();

private:
    /// The step of a slide in one frame, in heights of the banner.
    static constexpr double MOVE_SPEED = 0.05;
    /// In seconds.
    static constexpr double DISPLAY_TIME = 3;

    void SlideTo(int stepsAboveTop);
    void Close() { RemoveFromDisplayList(); }

    SpriteObject _container;
    MobileBitmap _background;
    MobileText _text;
    StopWatch _removalTimer;
    /// Sliding in.
    bool _moving = false;
    /// The position is counted in whole steps, so that rounding cannot add a frame to a slide.
    int _stepsAboveTop = 0;
};

} // namespace brisel
