#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/math/Vector2.h"
#include "KVR_Vantle/util/StopWatch.h"

#include <optional>
#include <string_view>

namespace brisel {

/// The limit of a level: a shrinking bar of seconds or a counter of moves, with the warnings that it is running out.
class GameClock {
public:
    GameClock();

    /// Readies the clock for a level of that many seconds or moves. The board's frame must be in place.
    void SetParameters(double length);
    void AddToDisplayList();
    void RemoveFromDisplayList();
    void Update();

    /// Seconds or moves.
    double TimeRemaining() const { return _timer.TimeRemaining(); }
    /// Less than 0 counts as 0; more than the bar holds becomes its new full value.
    void SetTimeRemaining(double remaining);
    bool Complete() const { return _timer.Complete; }

    void Start() { _timer.Start(); }
    void Pause() { _timer.Pause(); }
    void Stop() { _timer.Stop(); }

    // The frame, in fractions of the stage.
    double RCenterX() const { return _background.RCenterX(); }
    double Ry() const { return _background.Ry(); }
    double RBottom() const { return _background.RBottom(); }
    /// The lower right corner of what is left of the bar, in fractions of the stage.
    Vector2 BarPos() const { return {_bar.RRight(), _bar.RBottom()}; }

    // The frame, in pixels.
    double x() const { return _background.x; }
    double y() const { return _background.y; }
    double width() const { return _background.Width(); }
    double height() const { return _background.Height(); }

private:
    enum class BarColor { GREEN, RED };

    void PlaceFrame(std::string_view texture, double topFactor);
    void SetUpBar();
    void SetUpCounter();
    void SetBarColor(BarColor color);
    void ShowMoves(platform::Rgb color);
    void OnMovesChanged();
    double FlashThreshold() const;

    StopWatch _timer;
    /// What a full bar stands for.
    double _initialTime = 0;
    MobileBitmap _background;
    MobileBitmap _bar;
    MobileText _moveLabel;
    MobileText _moveText;
    /// None until the first timed level; it carries over from one level to the next.
    std::optional<BarColor> _barColor;
};

} // namespace brisel
