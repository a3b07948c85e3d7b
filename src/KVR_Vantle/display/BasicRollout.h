#pragma once

#include "KVR_Vantle/input/MobileButton.h"
#include "KVR_Vantle/math/Vector2.h"

#include <deque>
#include <optional>

namespace brisel {

/// A menu on the top layer that rolls a column of buttons up out of a toggle button, and back down behind it.
///
/// Build it with `AddToggleButton`, `SetParameters`, `SetPosition`, and then `AddRolloutButton` from the lowest
/// button to the highest. While it is open, the back key closes it.
class BasicRollout : public platform::Tracked {
public:
    BasicRollout();
    virtual ~BasicRollout() = default;

    void AddToggleButton(std::string_view upTexture, std::string_view downTexture = {},
                         std::string_view clickSound = {}, bool toggle = false,
                         ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);
    /// `speed` is in stage heights a second, `offset` is the gap between buttons in toggle heights, and the corner
    /// sizes are in pixels.
    void SetParameters(double speed, double offset, double corner = 25, std::optional<double> cornerHeight = {},
                       double opacity = 0.25);
    /// Moves the whole menu so that its toggle's corner is at these fractions of the stage.
    void SetPosition(double rx, double ry);
    MobileButton& AddRolloutButton(std::string_view upTexture, const platform::Handler& handler,
                                   std::string_view downTexture = {}, std::string_view clickSound = {},
                                   bool toggle = true, std::string_view eventType = platform::TouchEvent::BEGIN,
                                   ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);

    /// Shows the menu, closed.
    virtual void Initialize();
    virtual void Update();
    void RemoveFromDisplayList();

    /// The toggle's size in fractions of the stage.
    Vector2 Dimensions() const { return _dimensions; }
    MobileButton& ToggleButton() { return _toggleButton; }

private:
    struct Entry {
        MobileButton button;
        /// The button's y while the menu is open.
        int restY = 0;

        void Retract();
    };

    void OnToggle();
    void Open(double distance);
    void ShowButton(MobileButton& button);
    void Close(double distance);
    void SetBackgroundHeight(double height);

    platform::Shape _background;
    int _backgroundWidth = 0;
    int _backgroundHeight = 0;
    MobileButton _toggleButton;
    std::deque<Entry> _entries;
    bool _animating = false;
    bool _opening = false;
    Vector2 _dimensions;
    double _speed = 0;
    double _offset = 0;
    double _cornerWidth = 0;
    double _cornerHeight = 0;
    double _opacity = 0;
};

} // namespace brisel
