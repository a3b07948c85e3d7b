#pragma once

#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Board.h"
#include "support/Menus.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

namespace brisel {

/// A seasoned player at the title, with the words that tests of a running level share.
class GameStateFixture : public testing::Test {
protected:
    // Levels whose goals a few test moves do not reach.
    static constexpr int TIMED_LEVEL = 95; ///< 99999 points in 99 seconds.
    static constexpr int MOVES_LEVEL = 88; ///< 21500 points in 40 moves.

    /// The places on the toolbar.
    enum Slot { DESTROYER, LIGHTNING, PLASMA, EXTEND };

    static constexpr double FRAME = 1.0 / 60;

    explicit GameStateFixture(const HarnessOptions& options = {}) : game(options) {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
    }

    /// Opens a level and waits until it takes a move.
    void Play(int level) {
        menus::OpenLevel(game, level);
        menus::AwaitBoard(game);
    }

    /// Going to the background pauses a level at moments when its pause button refuses.
    void Interrupt() {
        game.GoToBackground();
        game.ReturnFromBackground();
    }

    void LeaveLevel() {
        Interrupt();
        game.TapPicture(AppAssetStore::popup_pause_button_menu);
        menus::AwaitTitle(game);
    }

    /// Starts a swap that makes a line of three in the top row, and nothing else.
    void StartSmallMatch() {
        board::Set({"RR.R.....", ".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", "OO.O....."});
        board::Drag(game, {0, 3}, {0, 2});
    }

    void PlaySmallMatch() {
        StartSmallMatch();
        board::Settle(game);
    }

    static void GiveStock(const std::array<int, PowerUps::NUM_POWERUPS>& counts) {
        for (std::size_t slot = 0; slot < counts.size(); ++slot) {
            AppRegistry::CurrentPlayer->PowerUpCounts[PowerUps::OrderValidator.at(slot)] = counts.at(slot);
        }
    }

    void TapButton(Slot slot) { game.Tap(Button(slot)); }
    void TapPause() { game.TapPicture(AppAssetStore::game_button_pauseUp); }

    void Fire(Slot slot, Cell target) {
        TapButton(slot);
        game.Tap(board::CenterOf(target));
    }

    static PowerUpButton& Button(Slot slot) { return *AppRegistry::PowerUpContainerRef->GetPowerupButton(slot); }
    static GameClock& Clock() { return *GameRegistry::Clock; }
    static std::uint32_t& Score() { return AppRegistry::CurrentPlayer->LevelScore; }
    static bool PauseShown() { return AppRegistry::Popups->Pause().IsActive(); }
    static bool ResultsShown() { return AppRegistry::Popups->Results().IsActive(); }
    static bool ChestsShown() { return AppRegistry::Popups->MysteryBox().IsActive(); }

    Driver game;
};

} // namespace brisel
