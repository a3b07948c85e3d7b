#pragma once

#include "Dice.h"
#include "Tally.h"
#include "support/Harness.h"

namespace brisel {
struct ScriptedGameService;
struct ScriptedSharing;
} // namespace brisel

namespace brisel::soak {

/// Some moment of a year, as often as not just before a midnight.
platform::LocalTime RandomTime(Dice& dice);

/// What happens to the game without the player's doing, at any frame: it goes to the background and returns, the date
/// changes, services answer or fail, and now and then the screen is drawn.
class Surroundings {
public:
    /// Comes before the application's launch. In some runs it swaps the device's services for unreliable ones.
    Surroundings(Harness& game, Dice& dice, Tally& tally);

    void AfterFrame();
    /// Closes the game service's views that are open, as the player does with their own close; false when none is.
    /// The device's views are dialogs with a close button, but those of the unreliable service show nothing.
    bool CloseViews();

    /// While this is set the game stays in the foreground, and no answer raises an alert.
    bool calm = false;

private:
    void SwitchGround();
    void AnswerGameService();
    void AnswerSharing();
    void ChooseDrawing();

    Harness& _game;
    Dice& _dice;
    Tally& _tally;
    /// Null in a run with the device's own services.
    ScriptedGameService* _gameService = nullptr;
    ScriptedSharing* _sharing = nullptr;
    /// The mean number of frames between two trips to the background.
    int _framesPerTrip;
    bool _inBackground = false;
    int _framesToDraw = 0;
};

} // namespace brisel::soak
