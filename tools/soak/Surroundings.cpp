/*
 * Once a frame, AfterFrame rolls dice to decide whether the game changes ground, gets a new date,
 * receives answers or is drawn. The constructor settles what holds for a whole run: how frequent
 * trips are, and whether scripted services replace the device's. Those services queue the game's
 * requests until a roll answers them, or until CloseViews answers the views alone.
 */
#include "Surroundings.h"

#include "support/ScriptedServices.h"

#include <algorithm>

namespace brisel::soak {
namespace {

using platform::Input;
using Request = platform::GameServiceNotice::Request;

// The mean number of frames between two events of a kind.
constexpr std::array FRAMES_PER_TRIP{150, 1500, 6000};
// With a trip every 150 frames on average, the game spends about 8 frames of every 158 in the
// background.
constexpr int FRAMES_PER_RETURN = 8;
constexpr int FRAMES_PER_DATE = 8000;
constexpr int FRAMES_PER_ANSWER = 90;
constexpr int FRAMES_PER_DRAWING = 1000;

/// Drawn in a row, since the renderer works from what has changed since the last picture.
constexpr int FRAMES_DRAWN_TOGETHER = 4;

constexpr int LAST_ERROR_ID = 7;
constexpr std::array ERROR_MESSAGES{"", "The connection was lost.",
                                    "The requested operation has been cancelled or disabled by the user."};

} // namespace

platform::LocalTime RandomTime(Dice& dice) {
    const bool late = dice.OneIn(2);
    // Braces evaluate these rolls from left to right, so their order is fixed. Days stop at 28 to
    // be valid in every month, and a late time falls within 23:59, at most a minute before
    // midnight.
    return {dice.Between(2026, 2028),        dice.Between(1, 12), dice.Between(1, 28), late ? 23 : dice.Between(0, 23),
            late ? 59 : dice.Between(0, 59), dice.Between(0, 59)};
}

Surroundings::Surroundings(Harness& game, Dice& dice, Tally& tally)
    : _game(game), _dice(dice), _tally(tally), _framesPerTrip(dice.Pick(FRAMES_PER_TRIP)) {
    game.Backend().hasBrowser = !dice.OneIn(3);
    if (dice.OneIn(3)) {
        platform::Services& services = game.GetRuntime().GetServices();
        // Both pointers are set together, so a check of _gameService also covers _sharing.
        _gameService = &Install<ScriptedGameService>(services.games, services.games->GetKind());
        _gameService->signedIn = dice.OneIn(2);
        _sharing = &Install<ScriptedSharing>(services.sharing);
        _sharing->hasFacebook = !dice.OneIn(4);
        _sharing->hasTweetSheet = !dice.OneIn(4);
        _sharing->hasEmail = !dice.OneIn(4);
    }
}

void Surroundings::AfterFrame() {
    // Calm brings a game in the background back at the next call and starts no new trip.
    if (_inBackground ? calm || _dice.OneIn(FRAMES_PER_RETURN) : !calm && _dice.OneIn(_framesPerTrip)) {
        SwitchGround();
    }
    if (_dice.OneIn(FRAMES_PER_DATE)) {
        _game.SetWallClock(RandomTime(_dice));
        _tally.Add(Tally::TOTALS, "changes of date");
    }
    if (_gameService != nullptr && !calm && _dice.OneIn(FRAMES_PER_ANSWER)) {
        AnswerGameService();
        AnswerSharing();
    }
    ChooseDrawing();
}

bool Surroundings::CloseViews() {
    if (_gameService == nullptr) {
        return false;
    }
    auto& waiting = _gameService->waiting;
    const auto views = std::ranges::stable_partition(
        waiting, [](const ScriptedGameService::Waiting& request) { return request.answer.request != Request::VIEW; });
    std::vector<ScriptedGameService::Waiting> closed(views.begin(), views.end());
    waiting.erase(views.begin(), views.end());
    // The views have left the queue by now, so a handler that makes a new request cannot disturb
    // this loop.
    for (const auto& view : closed) {
        if (_gameService->onNotice) {
            _gameService->onNotice(view.answer);
        }
    }
    _tally.Add(Tally::TOTALS, "service views closed", std::ssize(closed));
    return !closed.empty();
}

void Surroundings::SwitchGround() {
    _inBackground = !_inBackground;
    _game.Backend().Send({_inBackground ? Input::Kind::BACKGROUND : Input::Kind::FOREGROUND});
    _tally.Add(Tally::TOTALS, "trips to the background", _inBackground ? 1 : 0);
}

void Surroundings::AnswerGameService() {
    const bool succeeded = _dice.OneIn(2);
    const int errorId = _dice.Between(0, LAST_ERROR_ID);
    const auto answered = _gameService->AnswerAll(succeeded, errorId, _dice.Pick(ERROR_MESSAGES));
    _tally.Add(Tally::TOTALS, "failed service answers", succeeded ? 0 : std::ssize(answered));
}

void Surroundings::AnswerSharing() {
    using enum platform::FacebookNotice::Kind;
    // The list is emptied before the notice, so a login that a handler asks for waits for a later
    // answer. Several logins share one notice.
    if (!std::exchange(_sharing->logins, {}).empty()) {
        _sharing->Notify(_dice.Pick(std::array{LOGGED_IN, LOGIN_CANCELLED, LOGIN_FAILED}));
    }
    // The sum empties both lists, where a short-circuiting || could leave the second one full.
    if (std::exchange(_sharing->posts, {}).size() + std::exchange(_sharing->friendRequests, {}).size() > 0) {
        _sharing->Notify(_dice.Pick(std::array{DIALOG_FINISHED, DIALOG_CANCELLED, DIALOG_FAILED, REQUEST_FAILED}));
    }
}

void Surroundings::ChooseDrawing() {
    if (_dice.OneIn(FRAMES_PER_DRAWING)) {
        // The counter runs 4, 3, 2, 1, so drawing stays on for four calls and stops at the fifth,
        // unless a new roll restarts it.
        _framesToDraw = FRAMES_DRAWN_TOGETHER;
        _tally.Add(Tally::TOTALS, "frames drawn", FRAMES_DRAWN_TOGETHER);
    }
    _game.Backend().drawing = _framesToDraw > 0;
    _framesToDraw = std::max(_framesToDraw - 1, 0);
}

} // namespace brisel::soak
