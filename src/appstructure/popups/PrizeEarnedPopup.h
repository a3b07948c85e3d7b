#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/object/base/SpriteObject.h"
#include "KVR_Vantle/util/StopWatch.h"
#include "appstructure/popups/AppPopup.h"

namespace brisel {

/// The banner that announces a prize without interrupting play: it slides in from the top, holds, and slides out.
/// It keeps to the left edge, clear of the pause button. It shows `AppRegistry::prizeEarnedText`, and starts over when
/// it is opened again.
class PrizeEarnedPopup : public AppPopup {
public:
    PrizeEarnedPopup();

    /// The banner moves only while this is called, once a frame.
    void Update();

private:
    /// A slide takes one step a frame.
    static constexpr int SLIDE_STEPS = 20;
    /// One step, in heights of the banner.
    static constexpr double MOVE_SPEED = 1.0 / SLIDE_STEPS;
    /// In seconds.
    static constexpr double DISPLAY_TIME = 3;

    void OnOpen() override;
    void OnReopen() override { OnOpen(); }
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
