/*
 * Shows that a game played at random never gets stuck: a board at rest accepts some move, a screen
 * leads back to the title, and the title leads to an unlocked level. The proofs act through taps
 * and drags, a few frames at a time, and look at the screen again after each step, since dialogs,
 * popups and banners may come up in between. The waiting loops have a limit, and running past it
 * throws std::runtime_error. The way to the title uses the proof for the board when a tutorial is
 * in the way.
 */
#include "Guide.h"

#include "Screen.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "platform/display/Image.h"
#include "support/Menus.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace brisel::soak {
namespace {

using Assets = AppAssetStore;

// With the limit below this makes 7200 frames, two minutes at 60 frames a second, besides those
// that the taps take.
constexpr int FRAMES_PER_STEP = 10;
/// Two minutes and more: longer than any cascade with a bonus count and chests after it.
constexpr int MOST_STEPS = 720;
/// A tutorial, and then an aimed power-up, may each use up a round.
constexpr int ROUNDS_OF_MOVES = 4;

} // namespace

void Guide::ProveBoardTakesAMove() {
    for (int round = 0; round < ROUNDS_OF_MOVES; ++round) {
        // A level that is decided in the meantime ends the proof as well as an accepted move does,
        // for there is no board left to test.
        if (!AwaitBoard() || TryEveryMove()) {
            return;
        }
        DismissTutorial();
    }
    // The level may have ended during the last round, which is no refusal.
    if (screen::IsLevelOpen()) {
        throw std::runtime_error("The board refuses every move.");
    }
}

/// False when the level is decided first.
bool Guide::AwaitBoard() {
    // Dialogs are answered before popups are closed, and the board counts as ready only when
    // neither is up.
    for (int step = 0; screen::IsLevelOpen(); ++step) {
        if (screen::Dialog() != nullptr) {
            AnswerDialog();
        } else if (AppRegistry::GamePaused) {
            TapFirstOf({Assets::popup_common_button_closeUp});
        } else if (screen::IsBoardAtRest()) {
            return true;
        }
        if (step == MOST_STEPS) {
            throw std::runtime_error("The level does not go on.");
        }
        _game.Frames(FRAMES_PER_STEP);
    }
    return false;
}

bool Guide::TryEveryMove() {
    // Stops at the first move that the board accepts. The earlier drags may have changed the
    // screen, so its state is checked again before each further one.
    return std::ranges::any_of(screen::Moves(), [this](const board::Move& move) {
        if (!screen::IsLevelOpen() || !screen::IsBoardAtRest() || screen::Dialog() != nullptr) {
            return false;
        }
        board::Drag(_game, move.from, move.to);
        // A drag does not tell whether it was accepted; pieces that are swapping right after it
        // do.
        return AppRegistry::GameRunning && GameRegistry::GameBusy && board::Get().PiecesSwapping();
    });
}

/// The one tutorial that no move ends leaves only its power-up in reach.
void Guide::DismissTutorial() {
    for (int index = 0; index < PowerUps::NUM_POWERUPS; ++index) {
        const PowerUpButton& button = *AppRegistry::PowerUpContainerRef->GetPowerupButton(index);
        // Checked again for each button, as a tap on the one before may have ended the tutorial.
        if (AppRegistry::GameRunning && board::Get().HelpBitmapActive() && screen::IsInReach(button)) {
            _game.Tap(button);
        }
    }
}

void Guide::ProveWayToTitle() {
    for (int step = 0; step < MOST_STEPS; ++step) {
        if (screen::IsBareTitle()) {
            CloseRollouts();
        }
        // The prize banner may have come in the meantime.
        if (screen::IsBareTitle()) {
            return;
        }
        StepTowardsTitle();
        _game.Frames(FRAMES_PER_STEP);
    }
    throw std::runtime_error("The screen has no way back to the title.");
}

void Guide::CloseRollouts() {
    constexpr double SLIDE_SECONDS = 0.3;
    // The rollouts must have stopped sliding before the pictures can tell whether they are open.
    menus::AwaitTitle(_game);
    _game.Wait(SLIDE_SECONDS);
    // Pairs a toggle with a button that shows only while its rollout is open. The toggle is tapped
    // in that case alone, since a tap on a closed rollout would open it.
    for (const auto& [toggle, button] :
         {std::pair{Assets::rollout_options_button_toggleUp, Assets::rollout_options_button_helpPopup},
          {Assets::rollout_social_button_toggleUp, Assets::rollout_social_button_likeUs}}) {
        if (_game.ShowsPicture(button)) {
            _game.TapPicture(toggle);
            _game.Wait(SLIDE_SECONDS);
        }
    }
}

// Does at most one thing and leaves the rest to the next call, because a tap can change the whole
// screen. While the game is loading it does nothing.
void Guide::StepTowardsTitle() {
    if (screen::Dialog() != nullptr) {
        AnswerDialog();
        return;
    }
    // The level map hides its close while a view of its leaderboards is up.
    if (!screen::IsLoaded() || _surroundings.CloseViews() ||
        TapFirstOf({Assets::popup_pause_button_menu, Assets::popup_mysteryBox_button_next,
                    Assets::popup_common_button_closeUp})) {
        return;
    }
    if (AppRegistry::Popups->MysteryBox().IsActive()) {
        // The mystery box has no next button in reach yet, so the tap goes to the middle, where
        // the chest is.
        _game.Tap(layout::Stage().Center());
    } else if (screen::IsLevelOpen() && GameRegistry::GameState == GameStates::HELP) {
        ProveBoardTakesAMove();
    } else {
        TapFirstOf({Assets::game_button_pauseUp});
    }
}

void Guide::ProveWayToLevel() {
    // The count serves as an index, which needs the unlocked levels to lie together from 0 and at
    // least one of them to exist.
    const auto unlocked = static_cast<int>(std::ranges::count(AppRegistry::LevelsUnlocked, true));
    // Favors the newest level: with 20 unlocked it comes up in 1/8 + 7/8 * 1/20 of the cases,
    // about 17 percent, and not in 5.
    menus::OpenLevel(_game, _dice.OneIn(8) ? unlocked - 1 : _dice.Between(0, unlocked - 1));
}

void Guide::AnswerDialog() {
    // A dialog without controls is left alone, and the caller's loop looks again after some
    // frames.
    if (const auto controls = screen::Controls(); !controls.empty()) {
        _game.Tap(*_dice.Pick(controls));
    }
}

bool Guide::TapFirstOf(std::initializer_list<std::string_view> pictures) {
    // The order of the list is the order of preference. One picture may stand on the stage several
    // times, so covered copies are passed over until one is in reach.
    for (const std::string_view path : pictures) {
        for (const platform::Image* picture : _game.Pictures(path)) {
            if (screen::IsInReach(*picture)) {
                _game.Tap(*picture);
                return true;
            }
        }
    }
    return false;
}

} // namespace brisel::soak
