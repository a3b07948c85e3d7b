#pragma once

#include "KVR_Vantle/social/SocialGamingManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/states/GameSwitchboard.h"
#include "support/Board.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brisel {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ',' << cell.column << ')';
}

/// The application at its title, with the tutorials behind the player.
class BoardTest : public testing::Test {
protected:
    // Levels by goal and limit.
    static constexpr int SCORE_LEVEL = 37;      ///< 16000 points in 50 moves.
    static constexpr int TIMED_SCORE_LEVEL = 3; ///< 7250 points in 55 seconds.
    static constexpr int ROCK_LEVEL = 7;        ///< 30 moves.
    static constexpr int HEART_LEVEL = 8;       ///< Two hearts in 45 moves.

    BoardTest() {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
    }

    /// A board of dots with a patch drawn on it, its top-left corner in that cell.
    static board::Rows Patch(Cell corner = {}, const std::vector<std::string>& patch = {}, char ground = '.') {
        board::Rows rows;
        rows.fill(std::string(GameData::CLASSIC_BOARD_COLUMNS, ground));
        for (int row = corner.row; const std::string& letters : patch) {
            rows.at(row++).replace(corner.column, letters.size(), letters);
        }
        return rows;
    }

    static int Count(const board::Rows& rows, std::string_view letters) {
        return static_cast<int>(std::ranges::count_if(
            ALL_CELLS, [&](Cell cell) { return letters.find(rows[cell.row][cell.column]) != std::string_view::npos; }));
    }
    static int CountMarked() { return static_cast<int>(ALL_CELLS.size()) - Count(board::ReadMarked(), "."); }

    static std::uint32_t& Score() { return AppRegistry::CurrentPlayer->LevelScore; }
    static double Clock() { return GameRegistry::Clock->TimeRemaining(); }

    /// Goes to a level from wherever the game is, and runs no frame of it.
    static void Enter(int level) {
        AppRegistry::CurrentPlayer->CurrentLevel = level;
        AppRegistry::CurrentPlayer->CurrentMode = AppRegistry::GAME_MODES[level];
        GameRegistry::TimerMode = AppRegistry::TIME_MODES[level];
        AppRegistry::ShowPreview = false;
        Global::StateManagerRef->ChangeState<GameSwitchboard>();
    }

    /// Starts a level on that layout, and waits for the first turn.
    void Play(int level, const board::Rows& layout = Patch()) {
        board::SetLayout(level, layout);
        Enter(level);
        menus::AwaitBoard(game);
    }

    /// The pause button is refused at busy moments, but a trip to the background always opens its popup.
    void OpenPausePopup() {
        game.GoToBackground();
        game.ReturnFromBackground();
    }

    /// Runs frames until the condition holds, and counts them.
    int FramesUntil(const std::function<bool()>& condition) {
        int frames = -1;
        EXPECT_TRUE(game.WaitUntil([&] { return ++frames, condition(); }));
        return frames;
    }

    /// Whether the achievement is waiting to be sent.
    bool Earned(std::string_view achievement) {
        auto& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
        service.signedIn = true;
        Global::SocialGamingManagerRef->SyncAchievements();
        return std::ranges::count(service.waiting, "unlock " + std::string(achievement),
                                  &ScriptedGameService::Waiting::description) > 0;
    }

    Driver game;
};

} // namespace brisel
