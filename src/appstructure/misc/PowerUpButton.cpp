/*
 * Runs a power-up button through its states: ready, cooling, used up for the level, or out of
 * stock. CreatePowerUp works out the pie once, Initialize readies the button for a level, and
 * ActivatePowerUp locks it after a use. From there Update (seconds) or DecrementCooldown (moves)
 * shrinks the pie until EndCooldown enables the button again. IsCooling, drawn from Enabled,
 * _consumed and the stock, decides whether those steps do anything, so these must be up to date
 * before it is asked.
 */
#include "appstructure/misc/PowerUpButton.h"

#include "KVR_Vantle/enums/ColorEnum.h"
#include "KVR_Vantle/math/MathUtils.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/PowerUpData.h"

#include <cmath>
#include <numbers>
#include <span>

namespace brisel {
namespace {

constexpr double PIE_ALPHA = 0.75;
constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double TWELVE_O_CLOCK = std::numbers::pi / 2;
/// In seconds.
constexpr double PIE_REDRAW_INTERVAL = 1;

} // namespace

void PowerUpButton::CreatePowerUp(std::string_view id, PowerUpTypes type) {
    _id = id;
    _type = type;
    Enabled = false;
    const platform::Point center = LocalBounds().Center();
    const double radius = Width() / 2;
    _pieOutline.front() = center;
    for (int step = 0; step <= PIE_STEPS; ++step) {
        const double angle = TWELVE_O_CLOCK + step * MathUtils::ONE_DEGREE_IN_RADIANS;
        // The sine is subtracted because y grows downwards: step 90 is an angle of 180 degrees,
        // the leftmost point.
        _pieOutline.at(step + 1) = {center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)};
    }
    // Drawn whole once, so that the shape holds the room of the largest pie before any cooldown needs it.
    _pieMask.graphics.FillPolygon(_pieOutline, ColorEnum::Black, PIE_ALPHA);
    _pieMask.graphics.Clear();
    _pieMask.touchable = false;
    AddChild(_pieMask);
}

int PowerUpButton::Stock() const {
    // Indexing the map adds an entry of 0 for an id that it lacks, so such a power-up counts as
    // out of stock.
    return AppRegistry::CurrentPlayer->PowerUpCounts[_id];
}

void PowerUpButton::Initialize(platform::Container* container, bool registered, bool addNow) {
    _consumed = false;
    // An auto-use power-up only sends its event here, if stocked, and returns before the base
    // class sets the button up.
    if (_type == PowerUpTypes::AUTO_USE) {
        if (Stock() > 0) {
            Global::StageRef->DispatchEvent(_id);
        }
        return;
    }
    MobileButton::Initialize(container, registered, addNow);
    if (Stock() < 1) {
        ShowUpTexture(false);
        Lock();
    }
    const PowerUpDataProperties& data = PowerUpData::Data.at(_id);
    _cooldownTime = PowerUps::useTimerCooldown ? data.timerCooldown : data.moveCooldown;
    _cooldownTimer.SetUpParameters(PowerUps::useTimerCooldown ? data.timerCooldown : 0);
}

void PowerUpButton::RemoveFromDisplayList() {
    _cooldownTimer.Stop();
    _consumed = false;
    _pieMask.graphics.Clear();
    MobileButton::RemoveFromDisplayList();
}

void PowerUpButton::Update() {
    if (!PowerUps::useTimerCooldown || !IsCooling()) {
        return;
    }
    _cooldownTimer.Update();
    if (_cooldownTimer.Complete) {
        EndCooldown();
        _cooldownTimer.Stop();
    } else if (_lastRedrawTime - _cooldownTimer.TimeRemaining() > PIE_REDRAW_INTERVAL) {
        DrawCooldownMask();
    }
}

void PowerUpButton::DecrementCooldown() {
    if (!IsCooling()) {
        return;
    }
    _cooldownTimer.SetTimeRemaining(_cooldownTimer.TimeRemaining() - 1);
    // A wait of 3 moves shows a full pie, then two thirds, then one third; the third call reaches
    // 0 and enables the button.
    if (_cooldownTimer.TimeRemaining() < 1) {
        EndCooldown();
    } else {
        DrawCooldownMask();
    }
}

void PowerUpButton::BeginMoveCooldown(int moves) {
    if (_type != PowerUpTypes::PERSISTENT || Stock() < 1) {
        return;
    }
    // A longer wait already running is kept: with 5 moves to go, a call for 2 leaves them, while 1
    // to go becomes 2 under a full pie.
    if (_cooldownTimer.TimeRemaining() < moves) {
        SetMovesToGo(moves);
    }
    ShowUpTexture(true);
    Lock();
}

void PowerUpButton::ActivatePowerUp(int cooldown) {
    // Set, like the lock, before IsCooling is asked. A power-up that is not persistent, or whose
    // last piece was just taken from the stock, then gets the down picture and no cooldown.
    _consumed = _type != PowerUpTypes::PERSISTENT;
    Lock();
    ShowUpTexture(IsCooling());
    if (!IsCooling()) {
        return;
    }
    if (PowerUps::useTimerCooldown) {
        DrawCooldownMask();
        _cooldownTimer.Start();
    } else {
        SetMovesToGo(cooldown);
    }
}

void PowerUpButton::Enable() {
    ShowUpTexture(true);
    Enabled = true;
    Disabled = false;
}

void PowerUpButton::ShowUpTexture(bool up) {
    // SwapTexture only flips the picture, so the present one is checked first.
    if (UpShown() != up) {
        SwapTexture();
    }
}

void PowerUpButton::Lock() {
    Enabled = false;
    Disabled = true;
}

void PowerUpButton::EndCooldown() {
    Enable();
    _pieMask.graphics.Clear();
}

void PowerUpButton::SetMovesToGo(int moves) {
    _cooldownTime = moves;
    _cooldownTimer.SetTimeRemaining(moves);
    DrawCooldownMask();
}

/// The pie runs counter-clockwise from the top, so its free edge comes round like the hand of a clock.
void PowerUpButton::DrawCooldownMask() {
    _lastRedrawTime = _cooldownTimer.TimeRemaining();
    const double sweep = FULL_TURN * _cooldownTimer.TimeRemaining() / _cooldownTime;
    // The centre, and every step of the edge that the sweep reaches.
    std::size_t points = 1;
    // With 5 of 10 left the sweep is half a turn, so the edge is taken up to about 180 degrees.
    // The cap on points keeps the span inside the outline should more remain than a whole pie
    // stands for.
    for (int step = 0; step * MathUtils::ONE_DEGREE_IN_RADIANS <= sweep && points < _pieOutline.size(); ++step) {
        ++points;
    }
    _pieMask.graphics.Clear();
    _pieMask.graphics.FillPolygon(std::span(_pieOutline).first(points), ColorEnum::Black, PIE_ALPHA);
}

} // namespace brisel
