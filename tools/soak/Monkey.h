#pragma once

#include "Dice.h"
#include "support/Board.h"

#include <array>

namespace brisel::soak {

/// A player with two fingers and no plan. Its mood swings between playing in earnest and touching anything at all.
class Monkey {
public:
    Monkey(Harness& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Does one thing, which takes from no frame to some seconds.
    void Act();
    void LiftFingers();

private:
    static constexpr int FINGERS = 2;

    void Play();
    void Fool();

    void MakeMove();
    void Swap(board::Move move);
    void UsePowerUp();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void TapWithBothFingers();
    void StirFinger();
    void Idle();

    /// These queue their touch for the next frame, so that several can share one.
    void Put(int finger, platform::Point position);
    void Lift(int finger);

    /// A control, a cell or any point of the screen.
    platform::Point SomePlace();
    platform::Point SomePoint();
    platform::Point SomeControl();
    platform::Point SomeCell();
    platform::Point PointIn(const platform::Rect& area);

    Harness& _game;
    Dice& _dice;
    /// Of a thousand acts in a level, how many are not meant to win it.
    int _folly = 0;
    /// Where each finger rests, if it is down.
    std::array<std::optional<platform::Point>, FINGERS> _fingers;
};

} // namespace brisel::soak
