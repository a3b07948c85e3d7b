#include "bot/Bot.h"

#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "bot/MoveChoice.h"
#include "support/Menus.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/TutorialCells.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brisel::bot {
namespace {

/// Levels 94 and 96, as the player counts, ask for quick hands.
constexpr std::array SPRINT_LEVELS = {93, 95};
/// A drag starts this early, to be a swap by the last frame of the move's time.
constexpr double DRAG_SECONDS = 2.5 / 60;
constexpr int PLASMA_BURST_BUTTON = 2;

bool ShowsHelp(Harness& game, std::string_view picture) {
    return board::Get().HelpBitmapActive() && game.ShowsPicture(picture);
}

/// The power-up tutorial insists on a tap on its button; a second tap puts the power-up back unused.
void DismissPowerUpHelp(Harness& game) {
    const auto& button = *AppRegistry::PowerUpContainerRef->GetPowerupButton(PLASMA_BURST_BUTTON);
    game.Tap(button);
    game.Tap(button);
}

/// Lets a move's share of a running clock go by. The shares lie on a fixed grid, so that no error builds up.
void Think(Harness& game) {
    if (GameRegistry::TimerMode != TimerModes::TIMED || GameRegistry::GameState != GameStates::PLAYING) {
        return;
    }
    const GameClock& clock = *GameRegistry::Clock;
    const double share = SecondsPerMove(static_cast<int>(AppRegistry::CurrentPlayer->CurrentLevel));
    const double due = (std::round(clock.TimeRemaining() / share) - 1) * share;
    if (!game.WaitUntil([&] { return clock.Complete() || clock.TimeRemaining() <= due + DRAG_SECONDS; })) {
        throw std::runtime_error("The level's clock stands still.");
    }
}

board::Move NextMove(Harness& game) {
    if (ShowsHelp(game, GameAssetStore::game_swap_help)) {
        return {tutorial::SWAP_MOVE.mover, tutorial::SWAP_MOVE.Destination()};
    }
    const std::optional<board::Move> move = ChooseMove();
    if (!move) {
        throw std::runtime_error("The board has settled without a move.");
    }
    return *move;
}

void AwaitResults(Harness& game) {
    PopupContainer& popups = *AppRegistry::Popups;
    game.WaitUntil([&] { return popups.MysteryBox().IsActive() || popups.Results().IsActive(); });
    menus::OpenChests(game);
    menus::AwaitResults(game);
    // Sooner or later the results ask for a rating, and then for an e-mail.
    while (game.ShowsText("No")) {
        game.TapText("No");
    }
}

} // namespace

double SecondsPerMove(int level) {
    return std::ranges::count(SPRINT_LEVELS, level) > 0 ? 0.5 : 1;
}

bool PlayMove(Harness& game) {
    menus::AwaitBoard(game);
    if (ShowsHelp(game, GameAssetStore::game_powerup_help)) {
        DismissPowerUpHelp(game);
    }
    Think(game);
    if (GameRegistry::Clock->Complete()) {
        return false;
    }

    const board::Move move = NextMove(game);
    board::Drag(game, move.from, move.to);
    if (!GameRegistry::GameBusy) {
        throw std::runtime_error("The board did not take a valid move.");
    }
    board::Settle(game);
    return true;
}

Outcome PlayLevel(Harness& game) {
    Outcome outcome{.dealAttempts = board::Get().BoardResetCount()};
    while (PlayMove(game)) {
        ++outcome.moves;
    }
    outcome.stuckBoards = Achievements::NumStuckBoards;

    AwaitResults(game);
    outcome.won = ResultsPopup::Successful;
    outcome.score = AppRegistry::CurrentPlayer->LevelScore;
    outcome.stars = std::max(StarsManager::StarsForLevelScore(), outcome.won ? 1 : 0);
    return outcome;
}

Outcome PlaySeededGame(Harness& game, int level, std::uint64_t seed) {
    game.GetRuntime().Reseed(seed);
    menus::OpenLevel(game, level);
    const Outcome outcome = PlayLevel(game);
    menus::TapClose(game);
    return outcome;
}

} // namespace brisel::bot
