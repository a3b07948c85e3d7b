/*
 * Runs a pop-up column of buttons behind a toggle. A touch on the toggle flips the direction and
 * starts the animation, and Update then grows or shrinks the background by the time elapsed. The
 * background's top edge drives the opening: a button joins the layer once the edge has passed it.
 * Closing slides the buttons down until they reach the toggle, where they leave the layer and get
 * their resting places back. The layout is computed as parts are added, so the toggle, the
 * parameters and the position must be set before the first rollout button.
 */
#include "KVR_Vantle/display/BasicRollout.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"
#include "KVR_Vantle/util/GameTimer.h"

#include <algorithm>

namespace brisel {

BasicRollout::BasicRollout() {
    // Upside down, so that the background grows upward from its origin at the toggle's middle.
    _background.scaleY = -1;
}

void BasicRollout::AddToggleButton(std::string_view upTexture, std::string_view downTexture,
                                   std::string_view clickSound, bool toggle, ScaleModeEnum scaleMode) {
    _toggleButton.CreateButton(upTexture, {this, &BasicRollout::OnToggle}, downTexture, clickSound, toggle,
                               platform::TouchEvent::BEGIN, scaleMode);
}

// The toggle must exist by now, because the gap is taken from its height: an offset of 0.1 with a
// toggle 100 high gives 10 pixels. Likewise a speed of 0.5 on a stage 960 high gives 480 pixels a
// second.
void BasicRollout::SetParameters(double speed, double offset, double corner, std::optional<double> cornerHeight,
                                 double opacity) {
    _speed = speed * Global::StageRef->stageHeight;
    _offset = offset * _toggleButton.Height();
    _cornerWidth = corner;
    _cornerHeight = cornerHeight.value_or(corner);
    _opacity = opacity;
    _dimensions = {_toggleButton.RWidth(), _toggleButton.RHeight()};
}

void BasicRollout::SetPosition(double rx, double ry) {
    const double moveX = rx * Global::StageRef->stageWidth - _toggleButton.x;
    const double moveY = ry * Global::StageRef->stageHeight - _toggleButton.y;
    _toggleButton.SetPosition(rx, ry);
    _background.x += moveX;
    _background.y += moveY;
    for (Entry& entry : _entries) {
        entry.button.x += moveX;
        entry.button.y += moveY;
        // The resting place moves along with the button, or the next Retract would put it back at
        // its old height.
        entry.restY = static_cast<int>(entry.restY + moveY);
    }
}

MobileButton& BasicRollout::AddRolloutButton(std::string_view upTexture, const platform::Handler& handler,
                                             std::string_view downTexture, std::string_view clickSound, bool toggle,
                                             std::string_view eventType, ScaleModeEnum scaleMode) {
    const bool isFirst = _entries.empty();
    // Each button stacks on the one added before it. With the toggle at y 800, a gap of 10 and
    // buttons 60 high, the first rests at 730 and the second at 660.
    const int baseY = static_cast<int>(isFirst ? _toggleButton.y : _entries.back().button.y);
    const platform::Point center = _toggleButton.Bounds().Center();

    Entry& entry = _entries.emplace_back();
    MobileButton& button = entry.button;
    button.CreateButton(upTexture, handler, downTexture, clickSound, toggle, eventType, scaleMode);
    button.x = center.x - button.Width() * 0.5;
    button.y = baseY - button.Height() - _offset;
    entry.restY = static_cast<int>(button.y);

    if (isFirst) {
        // The width lies halfway between those of the first button and the toggle: 80 and 100 give
        // 90. Later buttons do not change it.
        _backgroundWidth = static_cast<int>((button.Width() + _toggleButton.Width()) * 0.5);
        _background.x = center.x - _backgroundWidth * 0.5;
        _background.y = center.y;
    }
    return button;
}

// The rollout buttons are left out here; Open puts each on the layer when the background reaches
// it.
void BasicRollout::Initialize() {
    Global::DisplayObjectManagerRef->AddToTopDisplayLayer(_background, true);
    _toggleButton.Initialize(Global::TopDisplayLayerRef, true);
}

void BasicRollout::Update() {
    if (_animating) {
        const double distance = _speed * Global::GameTimerRef->ElapsedSeconds();
        _opening ? Open(distance) : Close(distance);
    }
}

// Returns the menu to its closed state from any point of the animation, so that the next
// Initialize starts afresh.
void BasicRollout::RemoveFromDisplayList() {
    SetBackgroundHeight(0);
    Global::DisplayObjectManagerRef->RemoveFromTopDisplayLayer(_background);
    _toggleButton.RemoveFromDisplayList();
    for (Entry& entry : _entries) {
        if (entry.button.IsActive) {
            entry.Retract();
        }
    }
    _animating = false;
    _opening = false;
    _toggleButton.Node().backControl = false;
}

// Close has shifted the button by now, and Open measures against its y, so the resting place must
// be restored.
void BasicRollout::Entry::Retract() {
    button.RemoveFromDisplayList();
    button.y = restY;
}

void BasicRollout::OnToggle() {
    // A touch during the animation is ignored, so the direction changes only at rest. An empty
    // menu never starts, which Open relies on when it takes the last entry.
    if (_animating || _entries.empty()) {
        return;
    }
    _animating = true;
    _opening = !_opening;
    // While the menu is open, or opening, the back key closes it as its toggle does.
    _toggleButton.Node().backControl = _opening;
    if (!_opening) {
        // The buttons slide down behind the toggle.
        Global::TopDisplayLayerRef->AddChild(_toggleButton);
    }
}

void BasicRollout::Open(double distance) {
    SetBackgroundHeight(_backgroundHeight + distance);
    // The background is flipped and grows upward: at y 840 and height 130 its edge is at 710. A
    // button at y 730 with a gap of 10 shows from 720 upward, so it appears in this step.
    const double topEdge = _background.y - _backgroundHeight;
    for (Entry& entry : _entries) {
        if (!entry.button.IsActive && topEdge <= entry.button.y - _offset) {
            ShowButton(entry.button);
        }
    }
    // The last entry is the highest, so its upper gap is the end of the way. A step that
    // overshoots is trimmed back to it.
    if (const double openEdge = _entries.back().button.y - _offset; topEdge <= openEdge) {
        _animating = false;
        SetBackgroundHeight(_background.y - openEdge);
    }
}

void BasicRollout::ShowButton(MobileButton& button) {
    button.Initialize(Global::TopDisplayLayerRef, true);
    // A popup may have opened since the toggle was touched, and the button must not come up through it.
    platform::Container& layer = *Global::TopDisplayLayerRef;
    const auto toggle = std::ranges::find(layer.Children(), &_toggleButton);
    // Right in front of the toggle: when that is at index 3, the button takes 4, and whatever lay
    // above the toggle stays above the button.
    layer.AddChildAt(button, toggle - layer.Children().begin() + 1);
}

void BasicRollout::Close(double distance) {
    SetBackgroundHeight(_backgroundHeight - distance);
    _animating = _backgroundHeight > 0;
    for (Entry& entry : _entries) {
        if (entry.button.IsActive) {
            entry.button.y += distance;
            // The flag was updated before the loop, so the step that brings the background to zero
            // also retracts buttons that have not yet reached the toggle.
            if (entry.button.y > _toggleButton.y || !_animating) {
                entry.Retract();
            }
        }
    }
}

void BasicRollout::SetBackgroundHeight(double height) {
    // Kept whole and not below zero, so a closing step that goes too far ends at exactly 0, the
    // value that stops Close.
    _backgroundHeight = std::max(static_cast<int>(height), 0);
    _background.graphics.Clear();
    _background.graphics.FillRoundRect(
        {0, 0, static_cast<double>(_backgroundWidth), static_cast<double>(_backgroundHeight)}, _cornerWidth,
        _cornerHeight, Consts::Color::Black, _opacity);
}

} // namespace brisel
