#pragma once

#include "KVR_Vantle/input/MobileButton.h"
#include "KVR_Vantle/math/MathUtils.h"
#include "KVR_Vantle/util/StopWatch.h"
#include "appstructure/misc/enums/PowerUpTypes.h"
#include "platform/display/Shape.h"

#include <array>
#include <numbers>
#include <string_view>

namespace brisel {

/// A button of the power-up toolbar. After a use it cools down under a dark pie that shrinks with the seconds or
/// moves still to go. Its down picture means both "chosen" and "none in stock".
class PowerUpButton : public MobileButton {
public:
    /// Follows `CreateButton`, since the pie takes its size from the picture. The text of `id` must outlive the button.
    void CreatePowerUp(std::string_view id, PowerUpTypes type);
    /// Shows the button for a new level, without a cooldown.
    void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true) override;
    void RemoveFromDisplayList() override;

    /// One step of a cooldown in seconds.
    void Update();
    /// One step of a cooldown in moves.
    void DecrementCooldown();
    /// Holds a stocked button for at least that many moves.
    void BeginMoveCooldown(int moves);
    /// Answers a use of the power-up. `cooldown` counts in moves levels only; the seconds are fixed at `Initialize`.
    void ActivatePowerUp(int cooldown);
    /// Gives the button its ready look and lets it be used.
    void Enable();

    std::string_view ID() const { return _id; }
    PowerUpTypes Type() const { return _type; }
    /// How many of this power-up the player holds.
    int Stock() const;

    /// Whether a tap may use the power-up. `Disabled` only silences the press feedback.
    bool Enabled = false;

private:
    /// The steps of a whole pie's edge, one degree apart.
    static constexpr int PIE_STEPS = static_cast<int>(2 * std::numbers::pi / MathUtils::ONE_DEGREE_IN_RADIANS);

    bool IsCooling() const { return !Enabled && !_consumed && Stock() > 0; }
    void ShowUpTexture(bool up);
    void Lock();
    void EndCooldown();
    void SetMovesToGo(int moves);
    void DrawCooldownMask();

    std::string_view _id;
    PowerUpTypes _type = PowerUpTypes::PERSISTENT;
    /// A once-per-level power-up has had its use.
    bool _consumed = false;
    /// Runs in timed levels; in moves levels it only holds the moves to go.
    StopWatch _cooldownTimer;
    /// The seconds or moves that a whole pie stands for.
    int _cooldownTime = 0;
    /// The seconds that remained when the pie was last drawn.
    double _lastRedrawTime = 0;
    platform::Shape _pieMask;
    /// The whole pie's outline: its centre, then its edge from 12 o'clock round. A smaller pie is the same outline cut
    /// short, so it is worked out once.
    std::array<platform::Point, PIE_STEPS + 2> _pieOutline{};
};

} // namespace brisel
