// Every file operation of a save goes wrong in turn, and the player loses no more than that save.

#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "platform/display/TextField.h"
#include "platform/storage/UnsavedChanges.h"
#include "support/FaultyStorage.h"
#include "support/SavedGameFixture.h"
#include "vrq2/data/GameRegistry.h"

#include <csignal>
#include <set>
#include <sstream>

namespace brisel {
namespace {

using Fault = FaultyStorage::Fault;

/// A base class, so that the storage exists before the application.
struct WithFaultyStorage {
    std::shared_ptr<FaultyStorage> storage = std::make_shared<FaultyStorage>();
};

class StorageFaultTest : protected WithFaultyStorage,
                         public SavedGameFixture,
                         public testing::WithParamInterface<Fault> {
public:
    /// The first score level that the saved player has not won.
    static constexpr int NEW_LEVEL = 3;

protected:
    StorageFaultTest() : SavedGameFixture(storage) {}

    /// Strikes each operation of `act` in turn. `changedFiles` must be among those that it saves. `afterRestart` looks
    /// at the title of each restart for what the files alone cannot show.
    void StrikeEveryOperation(
        const Play& prepare, const Play& act, const std::vector<std::string>& changedFiles,
        const Play& afterRestart = [](Harness&) {}) {
        const SavedData before = DataAfter(prepare);
        const SavedData after = DataAfter([&](Harness& game) { prepare(game), act(game); });
        // A file is saved in two operations at least, and removed in one.
        std::size_t fewestOperations = 0;
        for (const std::string& file : changedFiles) {
            ASSERT_NE(ValuesOf(before, file), ValuesOf(after, file)) << file;
            fewestOperations += after.contains(file) ? 2 : 1;
        }

        std::set<Bytes> leftovers;
        int operation = 1;
        for (; !HasFailure() && Strike(operation, prepare, act); ++operation) {
            // Many faults leave the very same bytes behind, and one start tells for all of them.
            if (!leftovers.insert(BytesOnDisk(files.Path())).second) {
                continue;
            }
            SCOPED_TRACE("operation " + std::to_string(operation));
            StartAnd([&](Harness& game) {
                ExpectEachFileOldOrNew(before, after);
                afterRestart(game);
                PlayInto(game, 0);
            });
        }
        EXPECT_GE(operation - 1, fewestOperations) << "no file is saved in a single operation";
        RecordProperty("operations", operation - 1);
    }

private:
    static std::optional<SavedValues> ValuesOf(const SavedData& data, const std::string& file) {
        return data.contains(file) ? std::optional(data.at(file)) : std::nullopt;
    }

    SavedData DataAfter(const Play& play) {
        RestoreSaves();
        StartAnd(play);
        return ReadSavedData(files.Path());
    }

    /// False when `act` has fewer operations than that. A run that is not killed must play on to its end.
    bool Strike(int operation, const Play& prepare, const Play& act) {
        constexpr int NOT_REACHED = 77;
        RestoreSaves();
        const int exitCode = RunInChildProcess([&] {
            Harness& game = application.Start();
            menus::SkipTutorials();
            prepare(game);
            storage->Arm(GetParam(), operation);
            act(game);
            return storage->Operations() < operation ? NOT_REACHED : static_cast<int>(HasFailure());
        });
        if (exitCode == NOT_REACHED) {
            return false;
        }
        EXPECT_EQ(exitCode, GetParam() == Fault::KILL ? SIGNAL_EXIT_BASE + SIGKILL : 0) << "operation " << operation;
        return true;
    }

    void ExpectEachFileOldOrNew(const SavedData& before, const SavedData& after) {
        const SavedData found = ReadSavedData(files.Path());
        SavedData everyFile = found;
        everyFile.insert(before.begin(), before.end());
        for (const auto& [file, values] : everyFile) {
            EXPECT_THAT(ValuesOf(found, file), testing::AnyOf(ValuesOf(before, file), ValuesOf(after, file))) << file;
        }
    }
};

TEST_P(StorageFaultTest, AWonLevel) {
    StrikeEveryOperation(
        [](Harness& game) {
            PlayInto(game, NEW_LEVEL);
            GameRegistry::ClassicPlayed = false;
        },
        [](Harness& game) { Win(game, 2); },
        {"savedata.vrq", "cp.vrq", "stars3.vrq2", "score", "matches1", "highScores.db", "gameService.db",
         "ratingPrompt.db"});
}

/// The power-ups that the saved player holds, of every kind together.
int SavedStock(const SavedData& data) {
    int total = 0;
    std::istringstream counts(data.at("powerUpCounts.txt").at(""));
    for (std::string count; std::getline(counts, count, ',');) {
        total += std::stoi(count);
    }
    return total;
}

/// A file's text, or nothing for a file that is missing.
std::string TextOf(const SavedData& data, const std::string& file, const std::string& key = "") {
    return data.contains(file) && data.at(file).contains(key) ? data.at(file).at(key) : "";
}

// A first three-star score pays one chest, and its prize never lands without the result that earned it: wherever the
// first win stops, a prize on disk lies beside the level's three stars, its best score and the next level's unlock.
// A second three-star win after the restart pays the chest if, and only if, those stars were lost.
TEST_P(StorageFaultTest, AFirstThreeStarWinPaysItsChestOnceAndOnlyWithItsResult) {
    const std::string score = std::to_string(StarsManager::GetTargetScore(3, NEW_LEVEL) + 1);
    RestoreSaves();
    const int stockBefore = SavedStock(ReadSavedData(files.Path()));
    const Play checkAndWinAgain = [&](Harness& game) {
        const SavedData kept = ReadSavedData(files.Path());
        const int paid = SavedStock(kept) - stockBefore;
        const bool starsKept = TextOf(kept, "stars3.vrq2") == "3";
        const bool bestKept = TextOf(kept, "highScores.db", " level " + std::to_string(NEW_LEVEL)) == score;
        const bool unlockKept = TextOf(kept, "savedata.vrq") == std::to_string(NEW_LEVEL + 1);
        EXPECT_THAT(paid, testing::AnyOf(0, 1));
        EXPECT_TRUE(paid == 0 || (starsKept && bestKept && unlockKept))
            << "a prize without its result: stars " << starsKept << ", best " << bestKept << ", unlock " << unlockKept;
        // Nothing stands between the stars and the prize: the prize is lost beside them only by a cut in its own
        // save, which leaves its draft behind.
        EXPECT_TRUE(paid == 1 || !starsKept || std::filesystem::exists(files.Path() + "/powerUpCounts.txt.new"))
            << "a prize lost beside its stars, though its save had not begun";

        PlayInto(game, NEW_LEVEL);
        Win(game, 3);
        game.GetRuntime().Files().Flush();
        const int paidAgain = SavedStock(ReadSavedData(files.Path())) - stockBefore - paid;
        EXPECT_EQ(paidAgain, starsKept ? 0 : 1) << "the second win pays the chest that the first left unearned";
        EXPECT_LE(paid + paidAgain, 1) << "one first three-star score, one prize";
        game.TapPicture(Assets::popup_results_button_goToMenu);
    };
    StrikeEveryOperation([](Harness& game) { PlayInto(game, NEW_LEVEL); }, [](Harness& game) { Win(game, 3); },
                         {"powerUpCounts.txt", "stars3.vrq2", "score", "highScores.db", "savedata.vrq"},
                         checkAndWinAgain);
}

TEST_P(StorageFaultTest, ADailyClaim) {
    StrikeEveryOperation(
        [](Harness& game) {
            PrizePopup::IncrementPieces(AppRegistry::prizeTarget[PrizePopup::PIECES]);
            game.Wait(5);
            game.TapPicture(Assets::popup_powerUpSelect_button_prize);
        },
        [](Harness& game) {
            game.TapPicture(Assets::popup_powerUpSelect_button_prize_get);
            menus::OpenChests(game);
        },
        {"earnedDay1.vrq2", "powerUpCounts.txt", "gameService.db"});
}

TEST_P(StorageFaultTest, ADailyResetAfterAClaim) {
    StrikeEveryOperation(
        [](Harness& game) {
            // The day before the one on which every start begins, so that the restarts come on the next day.
            game.SetWallClock({2027, 3, 11, 10, 0, 0});
            game.Wait(1.1);
            PrizePopup::IncrementPuzzlePieces(AppRegistry::prizeTarget[PrizePopup::PUZZLE]);
            game.Wait(5);
            game.TapPicture(Assets::popup_powerUpSelect_button_prize);
            game.TapPicture(Assets::popup_powerUpSelect_button_prize_get);
            menus::OpenChests(game);
        },
        [](Harness& game) {
            game.SetWallClock({2027, 3, 12, 10, 0, 0});
            game.Wait(1.1);
        },
        {"earnedDay3.vrq2", "progress3.vrq2", "earned3.vrq2"},
        [](Harness& game) {
            // A prize still saved as earned must not have lost the mark of its claim, wherever the run ends, and
            // whether a save fails once or for good.
            const bool glowing = game.ShowsPicture(Assets::popup_powerUpSelect_button_prize_glow);
            game.TapPicture(glowing ? Assets::popup_powerUpSelect_button_prize_glow
                                    : Assets::popup_powerUpSelect_button_prize);
            if (game.ShowsPicture(Assets::popup_powerUpSelect_button_prize_get)) {
                game.TapPicture(Assets::popup_powerUpSelect_button_prize_get);
            }
            EXPECT_FALSE(AppRegistry::Popups->MysteryBox().IsActive());
            menus::TapClose(game);
        });
}

std::string NameOf(const testing::TestParamInfo<Fault>& fault) {
    return std::array{"FailOnce", "FailForGood", "Kill"}.at(fault.index);
}

INSTANTIATE_TEST_SUITE_P(, StorageFaultTest, testing::Values(Fault::FAIL_ONCE, Fault::FAIL_FOR_GOOD, Fault::KILL),
                         NameOf);

/// The disk refuses every change for a while, as a full one does, and then recovers.
class FailingDiskTest : protected WithFaultyStorage, public SavedGameFixture {
protected:
    FailingDiskTest() : SavedGameFixture(storage) {}

    static const platform::TextField* FindNotice(Harness& game) { return game.FindWords("Progress cannot be saved"); }

    /// Wins a new level with three stars and goes on to the title. `whileFailing` and `afterRecovery` look on while
    /// the disk fails and once it has recovered; the run is the same without them.
    SavedData WinAndGoToTheTitle(const Play& whileFailing = {}, const Play& afterRecovery = {}) {
        RestoreSaves();
        StartAnd([&](Harness& game) {
            PlayInto(game, StorageFaultTest::NEW_LEVEL);
            if (whileFailing) {
                EXPECT_EQ(FindNotice(game), nullptr);
                storage->Arm(Fault::REFUSE_CHANGES, 1);
            }
            Win(game, 3);
            game.TapPicture(Assets::popup_results_button_goToMenu);
            game.Wait(3);
            if (whileFailing) {
                whileFailing(game);
                storage->Recover();
            }
            game.Wait(3);
            if (afterRecovery) {
                afterRecovery(game);
            }
        });
        return ReadSavedData(files.Path());
    }
};

TEST_F(FailingDiskTest, ANoticeShowsWhileChangesCannotBeSavedAndEveryChangeLandsOnceTheDiskRecovers) {
    const SavedData unharmed = WinAndGoToTheTitle();
    const SavedData recovered = WinAndGoToTheTitle(
        [](Harness& game) {
            // Play went on through the results to the title, and the notice is still there.
            EXPECT_TRUE(game.ShowsPicture(Assets::popup_powerUpSelect_button_play));
            const platform::TextField* notice = FindNotice(game);
            ASSERT_NE(notice, nullptr);
            const std::optional<platform::SaveFailure> failure = game.GetRuntime().Unsaved().Failure();
            ASSERT_TRUE(failure);
            EXPECT_NE(game.FindWords(platform::Explain(*failure)), nullptr);
            EXPECT_EQ(game.GetRuntime().Overlay().HitTest(notice->StageBounds().Center()), nullptr)
                << "the notice takes touches";

            std::set<std::string> unsaved;
            for (const platform::UnsavedChanges::File& file : game.GetRuntime().Unsaved().Files()) {
                unsaved.insert(std::filesystem::path(file.path).filename());
            }
            EXPECT_THAT(unsaved,
                        testing::IsSupersetOf({"savedata.vrq", "stars3.vrq2", "highScores.db", "gameService.db"}));
        },
        [](Harness& game) {
            EXPECT_EQ(FindNotice(game), nullptr);
            EXPECT_TRUE(game.GetRuntime().Unsaved().Empty());
        });
    EXPECT_EQ(recovered, unharmed);
    EXPECT_EQ(recovered.at("stars3.vrq2").at(""), "3");
}

/// A start in a folder that cannot be written, with its databases there or missing, and the folder becoming
/// writable while the game runs.
class ReadOnlyFolderTest : public FailingDiskTest, public testing::WithParamInterface<bool> {
protected:
    /// Wins a new level with three stars and goes on to the title, in a folder that is read-only until then.
    SavedData WinAndGoToTheTitle(bool readOnly) {
        RestoreSaves();
        if (GetParam()) {
            for (const char* database : {"highScores.db", "gameService.db", "ratingPrompt.db"}) {
                std::filesystem::remove(files.Path() + "/" + database);
            }
        }
        EarlierRun([&] {
            if (readOnly) {
                storage->Arm(Fault::REFUSE_CHANGES, 1);
            }
            Harness& game = application.Start();
            menus::SkipTutorials();
            PlayInto(game, StorageFaultTest::NEW_LEVEL);
            Win(game, 3);
            game.TapPicture(Assets::popup_results_button_goToMenu);
            game.Wait(3);
            if (readOnly) {
                EXPECT_NE(FindNotice(game), nullptr);
                std::set<std::string> unsaved;
                for (const platform::UnsavedChanges::File& file : game.GetRuntime().Unsaved().Files()) {
                    unsaved.insert(std::filesystem::path(file.path).filename());
                }
                EXPECT_THAT(unsaved, testing::IsSupersetOf({"highScores.db", "gameService.db"}));
                storage->Recover();
                game.Wait(3);
                EXPECT_EQ(FindNotice(game), nullptr);
                EXPECT_TRUE(game.GetRuntime().Unsaved().Empty());
            }
            game.GetRuntime().Files().Flush();
        });
        return ReadSavedData(files.Path());
    }
};

TEST_P(ReadOnlyFolderTest, TheDatabasesKeepEveryChangeUntilTheFolderCanBeWritten) {
    const SavedData unharmed = WinAndGoToTheTitle(false);
    EXPECT_EQ(WinAndGoToTheTitle(true), unharmed);
    EXPECT_TRUE(unharmed.at("highScores.db").contains(" level " + std::to_string(StorageFaultTest::NEW_LEVEL)));
}

INSTANTIATE_TEST_SUITE_P(, ReadOnlyFolderTest, testing::Bool(), [](const testing::TestParamInfo<bool>& missing) {
    return missing.param ? "DatabasesMissing" : "DatabasesThere";
});

TEST_F(FailingDiskTest, TheBestScoreShownHoldsWhatWaitsForTheDisk) {
    RestoreSaves();
    StartAnd([&](Harness& game) {
        storage->Arm(Fault::REFUSE_CHANGES, 1);
        for (const std::uint32_t score : {9000, 6500}) {
            menus::OpenLevel(game, StorageFaultTest::NEW_LEVEL);
            menus::EndLevel(game, score);
            menus::OpenChests(game);
            menus::AwaitResults(game);
            EXPECT_TRUE(game.ShowsText(std::to_string(score)));
            EXPECT_TRUE(game.ShowsText("9000")) << "the best score";
            game.TapPicture(Assets::popup_results_button_goToMenu);
        }
        storage->Recover();
        game.Wait(3);
    });
    EXPECT_EQ(
        ReadSavedData(files.Path()).at("highScores.db").at(" level " + std::to_string(StorageFaultTest::NEW_LEVEL)),
        "9000");
}

} // namespace
} // namespace brisel
