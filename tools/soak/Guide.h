#pragma once

#include "Dice.h"
#include "Surroundings.h"
#include "support/Harness.h"

#include <initializer_list>

namespace brisel::soak {

/// A player who knows the game, and takes over wherever the monkey has left it. By touches alone it proves that the
/// game is not stuck there; where it is, the guide throws.
class Guide {
public:
    Guide(Harness& game, Dice& dice, Surroundings& surroundings)
        : _game(game), _dice(dice), _surroundings(surroundings) {}

    /// Makes one swap, if a level is open.
    void ProveBoardTakesAMove();
    /// Ends on the bare title, with its logo landed and its roll-outs closed.
    void ProveWayToTitle();
    /// From the bare title into any level that is unlocked.
    void ProveWayToLevel();

private:
    bool AwaitBoard();
    bool TryEveryMove();
    void DismissTutorial();
    void CloseRollouts();
    void StepTowardsTitle();
    void AnswerDialog();
    /// Taps the first of the pictures that is in reach; false when none is.
    bool TapFirstOf(std::initializer_list<std::string_view> pictures);

    Harness& _game;
    Dice& _dice;
    Surroundings& _surroundings;
};

} // namespace brisel::soak
