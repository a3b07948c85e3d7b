/*
 * Sends random touches to the game, one act at a time. Act picks between Play, which mostly makes
 * sensible moves, and Fool, which picks any gesture; the current folly sets the odds. The gestures
 * draw their targets from the Some... methods and pass through Put and Lift or the harness's own
 * taps and drags. A finger that StirFinger puts down can stay down through later acts, until
 * another gesture or LiftFingers raises it.
 */
#include "Monkey.h"

#include "Screen.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "bot/MoveChoice.h"

#include <utility>

namespace brisel::soak {
namespace {

using platform::Input;
using platform::Point;

// Parts of a thousand: at 30, about 970 of 1000 acts in a level are played in earnest, and at 900
// about 100.
constexpr std::array FOLLIES{0, 5, 30, 200, 900};
constexpr int ACTS_PER_MOOD = 400;
constexpr int MOVES_PER_POWER_UP = 8;
/// A drag may leave the window by this many pixels.
constexpr double OVERSHOOT = 20;

} // namespace

void Monkey::Act() {
    if (_dice.OneIn(ACTS_PER_MOOD)) {
        _folly = _dice.Pick(FOLLIES);
    }
    // Outside a level there is nothing to play, so the monkey fools there whatever its mood.
    if (screen::IsPlaying() && _dice.Between(1, 1000) > _folly) {
        Play();
    } else {
        Fool();
    }
}

void Monkey::LiftFingers() {
    for (int finger = 0; finger < FINGERS; ++finger) {
        Lift(finger);
    }
    // Lift only queues the touch, and this frame delivers it.
    _game.Frames();
}

void Monkey::Play() {
    if (!screen::IsBoardAtRest()) {
        _game.Frames(_dice.Between(1, 20));
    } else if (_dice.OneIn(MOVES_PER_POWER_UP)) {
        // The branches are tried in order: one act in eight on a resting board goes to a power-up,
        // then three quarters of the others ask the bot. The rest, and those for which the bot
        // finds nothing, fall to MakeMove.
        UsePowerUp();
    } else if (const auto best = _dice.OneIn(4) ? std::nullopt : bot::ChooseMove()) {
        Swap(*best);
    } else {
        MakeMove();
    }
}

void Monkey::Fool() {
    static constexpr std::array ACTS{&Monkey::TapControl,  &Monkey::TapControl,   &Monkey::TapWithBothFingers,
                                     &Monkey::TapAnywhere, &Monkey::DragAnywhere, &Monkey::StirFinger,
                                     &Monkey::StirFinger,  &Monkey::StirFinger,   &Monkey::MakeMove,
                                     &Monkey::UsePowerUp,  &Monkey::Idle};
    (this->*_dice.Pick(ACTS))();
}

/// While fooling it does not wait for the board, and as often as not tries a swap that bounces.
void Monkey::MakeMove() {
    if (!AppRegistry::GameRunning) {
        return;
    }
    const std::vector<board::Move> moves = screen::Moves();
    const Cell cell = _dice.Pick(ALL_CELLS);
    // The odds of a blind swap are half the folly: at 200, 200 in 2000 or one in ten. With no move
    // on the board the swap is blind too, and from an edge cell it may point off the board.
    const bool blind = moves.empty() || _dice.Between(1, 2000) <= _folly;
    Swap(blind ? board::Move{cell, cell + _dice.Pick(NEIGHBOUR_STEPS)} : _dice.Pick(moves));
}

void Monkey::Swap(board::Move move) {
    const int finger = _dice.Between(0, FINGERS - 1);
    // Raising the finger first makes the coming Put a fresh touch instead of a move from where it
    // last rested. Each cell then gets a frame of its own, while the final lift waits for
    // whichever frame comes next.
    Lift(finger);
    for (const Cell step : {move.from, move.to}) {
        Put(finger, board::CenterOf(step));
        _game.Frames();
    }
    Lift(finger);
}

void Monkey::UsePowerUp() {
    if (!AppRegistry::GameRunning) {
        return;
    }
    _game.Tap(*AppRegistry::PowerUpContainerRef->GetPowerupButton(_dice.Between(0, PowerUps::NUM_POWERUPS - 1)));
    if (!_dice.OneIn(4)) {
        _game.Tap(SomeCell());
    }
}

void Monkey::TapControl() {
    _game.Tap(SomeControl());
}

void Monkey::TapAnywhere() {
    _game.Tap(SomePoint());
}

void Monkey::DragAnywhere() {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. The same seed must give the same drag.
    const Point from = SomePlace();
    _game.Drag(from, SomePlace());
}

/// Both come down on the same screen, so the second lifts off one that the first may have changed.
void Monkey::TapWithBothFingers() {
    for (int finger = 0; finger < FINGERS; ++finger) {
        Put(finger, SomeControl());
    }
    for (int finger = 0; finger < FINGERS; ++finger) {
        // With no frame in between, both fingers can lift within the same one.
        _game.Frames(_dice.Between(0, 1));
        Lift(finger);
    }
    _game.Frames();
}

void Monkey::StirFinger() {
    const int finger = _dice.Between(0, FINGERS - 1);
    // A raised finger goes down. One that is down has about equal chances of jumping anywhere,
    // being nudged or being lifted.
    if (!_fingers[finger] || _dice.OneIn(3)) {
        Put(finger, SomePlace());
    } else if (_dice.OneIn(2)) {
        constexpr double REACH = 80;
        // The square reaches 80 to each side: from x 300 the finger lands between 220 and 380.
        Put(finger, PointIn({_fingers[finger]->x - REACH, _fingers[finger]->y - REACH, 2 * REACH, 2 * REACH}));
    } else {
        Lift(finger);
    }
    _game.Frames(_dice.Between(0, 2));
}

/// Now and then for long enough to see a hint.
void Monkey::Idle() {
    _game.Frames(_dice.Between(1, _dice.OneIn(30) ? 600 : 30));
}

void Monkey::Put(int finger, Point position) {
    // What the finger did before decides the kind of touch, so a down is not sent twice without an
    // up between.
    const bool wasDown = std::exchange(_fingers[finger], position).has_value();
    _game.Backend().Send({wasDown ? Input::Kind::TOUCH_MOVE : Input::Kind::TOUCH_DOWN, finger, position});
}

void Monkey::Lift(int finger) {
    // Does nothing for a finger that is already up, so callers need not ask first.
    if (const std::optional<Point> position = std::exchange(_fingers[finger], std::nullopt)) {
        _game.Backend().Send({Input::Kind::TOUCH_UP, finger, *position});
    }
}

Point Monkey::SomePlace() {
    return (this->*_dice.Pick(std::array{&Monkey::SomePoint, &Monkey::SomeControl, &Monkey::SomeCell}))();
}

Point Monkey::SomePoint() {
    const platform::Size size = _game.Backend().StageSize();
    return PointIn({-OVERSHOOT, -OVERSHOOT, size.width + 2 * OVERSHOOT, size.height + 2 * OVERSHOOT});
}

Point Monkey::SomeControl() {
    const auto controls = screen::Controls();
    return controls.empty() ? SomePoint() : PointIn(_dice.Pick(controls)->StageBounds());
}

Point Monkey::SomeCell() {
    return AppRegistry::GameRunning ? board::CenterOf(_dice.Pick(ALL_CELLS)) : SomePoint();
}

Point Monkey::PointIn(const platform::Rect& area) {
    // Braces evaluate from left to right, which keeps the draws for x and y in a fixed order.
    return {area.x + area.width * _dice.Fraction(), area.y + area.height * _dice.Fraction()};
}

} // namespace brisel::soak
