#pragma once

#include "appstructure/misc/StarsManager.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/storage/FileStore.h"
#include "support/Board.h"
#include "support/EarlierRun.h"
#include "support/Menus.h"
#include "support/PreloadedGame.h"
#include "support/SavedData.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace brisel {

/// For tests that start the application again and again on the saves of a player who has signed in and won a level
/// and a chest.
class SavedGameFixture : public testing::Test {
protected:
    using Assets = AppAssetStore;
    using Play = std::function<void(Harness&)>;

    explicit SavedGameFixture(const std::shared_ptr<platform::Disk>& disk = nullptr)
        : application({.dataDirectory = files.Path(), .disk = disk}) {}

    void SetUp() override {
        // Twice, so that a count which starts over differs from the old one as well as from the new.
        for (const int stars : {2, 3}) {
            StartAnd([stars](Harness& game) {
                if (game.ShowsText("Yes")) {
                    game.TapText("Yes");
                }
                PlayInto(game, 0);
                Win(game, stars);
            });
        }
        Copy(files, _original);
    }

    /// One run of the application, in a child process.
    void StartAnd(const Play& play) {
        EarlierRun([&] {
            Harness& game = application.Start();
            menus::SkipTutorials();
            play(game);
            game.GetRuntime().Files().Flush();
        });
    }

    void RestoreSaves() { Copy(_original, files); }

    /// Opens a level and makes a move in it.
    static void PlayInto(Harness& game, int level) {
        menus::OpenLevel(game, level);
        menus::AwaitBoard(game);
        board::PlayMove(game);
    }

    /// Ends the running score level with that many stars, and goes on until its results have been sent.
    static void Win(Harness& game, int stars) {
        menus::EndLevel(game, StarsManager::GetTargetScore(stars) + 1);
        menus::OpenChests(game);
        menus::AwaitResults(game);
        game.Frames(2);
        EXPECT_TRUE(game.ShowsPicture(Assets::popup_results_success));
    }

    DataDirectory files{DataDirectory::Place::MEMORY};
    PreloadedGame application;

private:
    static void Copy(const DataDirectory& from, const DataDirectory& to) {
        std::filesystem::remove_all(to.Path());
        std::filesystem::copy(from.Path(), to.Path());
    }

    DataDirectory _original;
};

} // namespace brisel
