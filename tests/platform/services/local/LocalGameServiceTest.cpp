/*
 * Exercises the local game service through its public calls and the dialogs it draws, against a
 * real file in a temporary folder. `Service` creates it with a small catalogue and collects its
 * notices, which arrive once frames run. Progress and rankings are read from the text on screen
 * rather than from the database. What one `Service` saves, the next on the same folder finds, and
 * some tests damage or lock the file. The tests on `OpenList` steer the list with fingers and the
 * wheel and follow it by the height of a row.
 */
#include "platform/services/local/LocalGameService.h"

#include "LocalDevice.h"
#include "platform/display/TextField.h"
#include "platform/storage/UnsavedChanges.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using Request = GameServiceNotice::Request;
using testing::ElementsAre;
using testing::Field;

constexpr int FILLERS = 20;

/// A started game service and what it has answered.
struct Service : LocalDevice {
    explicit Service(const DataDirectory& directory) : LocalDevice({.dataDirectory = directory.Path()}) {
        GameServiceCatalogue catalogue{{{"feat", "Feat", "Do it"}, {"count", "Count", "Do it often", 2500}},
                                       {{"one", "Level 1"}, {"two", "Level 2"}}};
        // With these the list has 22 rows, more than its window holds, so there is something to
        // scroll.
        for (int filler = 1; filler <= FILLERS; ++filler) {
            catalogue.achievements.push_back({std::to_string(filler), "Filler " + std::to_string(filler), "Wait"});
        }
        games.Create(catalogue);
        // The handler captures `this`, so a `Service` must stay where it was built.
        games.onNotice = [this](const GameServiceNotice& notice) { notices.push_back(notice); };
    }

    // Closing the view brings a `VIEW` notice of its own, so compare `notices` before calling
    // this.
    std::string Progress(std::string_view name) {
        games.ShowAchievements();
        std::string progress = dialogs::ProgressOf(*this, name);
        dialogs::CloseView(*this);
        return progress;
    }

    std::vector<std::string> Ranking(std::string_view id) {
        games.ShowLeaderboard(id);
        std::vector<std::string> ranking = dialogs::Ranking(*this);
        dialogs::CloseView(*this);
        return ranking;
    }

    // Bases are constructed before members, so the clients are installed by the time this binds.
    GameService& games = *Clients().games;
    std::vector<GameServiceNotice> notices;
};

/// A started game service with its list of achievements open.
struct OpenList : Service {
    explicit OpenList(const DataDirectory& directory) : Service(directory) {
        games.ShowAchievements();
        top = HeightOf("Feat");
    }

    // The text must be on the stage, since the result of the search is dereferenced at once.
    double HeightOf(const std::string& name) { return FindText(name)->StageBounds().y; }

    /// Where the first row is when the list is scrolled to its start.
    double top = 0;
};

auto Answer(Request request, bool succeeded) {
    return testing::AllOf(Field(&GameServiceNotice::request, request), Field(&GameServiceNotice::succeeded, succeeded));
}

class LocalGameServiceTest : public testing::Test {
protected:
    std::string File() const { return directory.Path() + '/' + std::string(LocalGameService::FILE_NAME); }

    // As a member of the fixture it outlives each `Service` in a test's body, so the folder is
    // still there when that one shuts down.
    DataDirectory directory;
};

TEST_F(LocalGameServiceTest, EveryRequestIsAnsweredOnceAndBetweenFrames) {
    Service service(directory);
    service.games.SignIn();
    service.games.Unlock("feat");
    service.games.Increment("unknown", 3);
    service.games.SubmitScore("one", 900);
    service.games.ShowLeaderboard("");
    service.games.ShowAchievements();
    // No frame has run since the requests, so not even the sign-in may have taken effect.
    EXPECT_TRUE(service.notices.empty());
    EXPECT_FALSE(service.games.IsSignedIn());

    service.Frames(5);
    EXPECT_TRUE(service.games.IsSignedIn());
    // Six requests, but five answers: one view is refused, and the one still open is answered when
    // it closes.
    EXPECT_THAT(service.notices, ElementsAre(Answer(Request::SIGN_IN, true), Answer(Request::UNLOCK, true),
                                             Answer(Request::INCREMENT, false), Answer(Request::SUBMIT_SCORE, true),
                                             Answer(Request::VIEW, false)));
    service.notices.clear();
    dialogs::CloseView(service);
    EXPECT_THAT(service.notices, ElementsAre(Answer(Request::VIEW, true)));
}

TEST_F(LocalGameServiceTest, ProgressAddsUpNeverFallsAndStopsAtItsTarget) {
    Service service(directory);
    service.games.Increment("count", 700);
    service.games.Increment("count", 500);
    EXPECT_EQ(service.Progress("Count"), "1,200 / 2,500");
    // Ten percent of 2,500 is 250, less than the 1,200 already reached, so the report changes
    // nothing.
    service.games.ReportProgress("count", 10);
    EXPECT_EQ(service.Progress("Count"), "1,200 / 2,500");
    // This comes to 2,498.999999..., which must be rounded to 2,499 and not cut to 2,498, yet must
    // not count as earned.
    service.games.ReportProgress("count", 99.95999999999);
    EXPECT_EQ(service.Progress("Count"), "2,499 / 2,500");
    // 2,499 and 40 pass the target of 2,500, and the row then shows the word instead of a count.
    service.games.Increment("count", 40);
    EXPECT_EQ(service.Progress("Count"), "Earned");

    // An achievement without a target of its own counts to 1, so 100 percent earns it.
    EXPECT_EQ(service.Progress("Feat"), "0 / 1");
    service.games.ReportProgress("feat", 100);
    EXPECT_EQ(service.Progress("Feat"), "Earned");
}

TEST_F(LocalGameServiceTest, ALeaderboardKeepsItsOwnTenBestEvenWhenTheRunEndsAtOnce) {
    {
        Service service(directory);
        service.games.SubmitScore("two", 1);
        // Twelve scores, of which 3 and 2 drop out; both eights stay, as equal scores are separate
        // entries. No frame runs before the service goes, so its end must not lose them.
        for (const int score : {5, 12, 3, 8, 8, 1'000'000, 7, 2, 9, 4, 6, 11}) {
            service.games.SubmitScore("one", score);
        }
    }
    Service service(directory);
    EXPECT_THAT(service.Ranking("one"), ElementsAre("1,000,000", "12", "11", "9", "8", "8", "7", "6", "5", "4"));
    EXPECT_THAT(service.Ranking("two"), ElementsAre("1"));
}

TEST_F(LocalGameServiceTest, WhatCannotBeSavedYetIsKeptAndLandsOnceTheFileIsFree) {
    // A writer stops the changes themselves, and a reader only their commit.
    for (const char* begin : {"BEGIN IMMEDIATE", "BEGIN"}) {
        SCOPED_TRACE(begin);
        // Each kind of lock gets its own folder, or the second round would start from the 12 of
        // the first.
        const DataDirectory fresh;
        Service service(fresh);
        const UnsavedChanges& unsaved = service.GetRuntime().Unsaved();
        const std::string file = fresh.Path() + '/' + std::string(LocalGameService::FILE_NAME);
        {
            Database rival(file);
            // A plain `BEGIN` locks nothing until the first read, so the `SELECT` is what makes
            // the second rival a reader.
            ASSERT_TRUE(rival.Execute(begin) && rival.Execute("SELECT * FROM scores"));
            service.games.Increment("count", 5);
            service.Wait(2.5);
            EXPECT_THAT(unsaved.Files(), ElementsAre(Field(&UnsavedChanges::File::path, file)));
            service.games.Increment("count", 7);
            service.Frames();
            // It is not lost, so the game need not send it again, and it shows before it lands.
            EXPECT_THAT(service.notices,
                        ElementsAre(Answer(Request::INCREMENT, true), Answer(Request::INCREMENT, true)));
            EXPECT_EQ(service.Progress("Count"), "12 / 2,500");
            // A connection of its own sees committed rows alone, so the 12 on the page cannot have
            // come from the file.
            EXPECT_EQ(Database(file).Execute("SELECT * FROM achievements")->size(), 0);
        }
        // The rival's transaction ended with its block. No new request is made, so the service has
        // to try again by itself.
        service.Wait(1.1);
        EXPECT_TRUE(unsaved.Empty());
        EXPECT_EQ(service.Progress("Count"), "12 / 2,500");
    }
}

TEST_F(LocalGameServiceTest, ADamagedOrForeignFileIsSetAsideAndStartedAnew) {
    const std::string name(LocalGameService::FILE_NAME);
    // Starts a service on the spoilt file. The ranking holding a lone 42 shows that nothing was
    // carried over, not even the 42 of an earlier round.
    const auto expectFreshStart = [&](const std::string& asideName) {
        Service service(directory);
        EXPECT_TRUE(directory.Read(asideName).has_value());
        service.games.SubmitScore("one", 42);
        EXPECT_THAT(service.Ranking("one"), ElementsAre("42"));
    };
    directory.Write(name, std::string(4096, 'x'));
    expectFreshStart(name + ".damaged");

    // The file is now the sound one that the round before left, so the order of the two rounds
    // matters. It still opens as a database but lacks a column, and it gets a new suffix because
    // `.damaged` is taken.
    ASSERT_TRUE(Database(File()).Execute("ALTER TABLE scores DROP COLUMN date"));
    expectFreshStart(name + ".damaged2");
}

TEST_F(LocalGameServiceTest, TheListFollowsADragGlidesOnAndStopsAtItsEnds) {
    OpenList service(directory);

    service.Press({320, 700});
    service.MoveTo({-20, 550});
    // Holding the finger still takes the speed out of the drag, so the list stays at exactly 150
    // pixels, with no glide after the release.
    service.Wait(0.5);
    service.Release({-20, 550});
    service.Wait(1);
    EXPECT_EQ(service.HeightOf("Feat"), service.top - 150);

    // This finger lifts while moving. The drags alone give 150 + 40 = 190 pixels, so the glide
    // must add more than 110.
    service.Drag({320, 700}, {320, 660});
    service.Wait(3);
    EXPECT_LT(service.HeightOf("Feat"), service.top - 300);

    service.Drag({320, 700}, {320, -9000});
    service.Wait(1);
    // However far the finger went, the last row stops in view near the window's lower edge.
    EXPECT_THAT(service.HeightOf("Filler " + std::to_string(FILLERS)),
                testing::AllOf(testing::Gt(650), testing::Lt(800)));
    service.Drag({320, 700}, {320, 9000});
    EXPECT_EQ(service.HeightOf("Feat"), service.top);
}

TEST_F(LocalGameServiceTest, ADragEndsWhereverItsFingerLiftsAndTheListThenIgnoresFingersThatOnlyPassOver) {
    OpenList service(directory);

    // On the page above the list, beyond the stage's edge, and beyond the dimming's reach.
    for (const Point lift : {Point{320, 150}, {-20, 550}, {-40'000, 550}}) {
        service.Press({320, 700});
        service.MoveTo({320, 650});
        service.Release(lift);
        service.Wait(3);

        const double scrolled = service.HeightOf("Feat");
        // This press starts above the list. Had the earlier release been missed, or the press
        // taken hold on the way, the list would follow the finger here.
        service.Press({320, 140});
        service.MoveTo({320, 700});
        service.MoveTo({320, 500});
        service.Release({320, 500});
        service.Wait(3);
        EXPECT_EQ(service.HeightOf("Feat"), scrolled) << lift.x << ", " << lift.y;
    }
}

TEST_F(LocalGameServiceTest, ASecondFingerNeitherSteersNorEndsTheDragOfTheFirst) {
    OpenList service(directory);

    service.Press({320, 700});
    service.MoveTo({320, 650});
    // The second finger moves 100 pixels, but the list keeps the 50 of the first. That one then
    // reaches 100, which it could not if the other's release had ended the drag.
    service.Press({320, 600}, 1);
    service.MoveTo({320, 500}, 1);
    service.Release({320, 500}, 1);
    EXPECT_EQ(service.HeightOf("Feat"), service.top - 50);

    service.MoveTo({320, 600});
    EXPECT_EQ(service.HeightOf("Feat"), service.top - 100);
    service.Release({320, 600});
}

TEST_F(LocalGameServiceTest, TheWheelScrollsTheListAnEighthOfItsWindowANotchUpToItsEnds) {
    OpenList service(directory);
    service.Drag({320, 700}, {320, -9000});
    service.Wait(1);
    // A drag far past the end measures the lowest position, which the hundred notches below must
    // reach and not pass.
    const double end = service.HeightOf("Feat");
    service.Drag({320, 700}, {320, 9000});

    // Notches towards the player, and where the first row is after them; the window is 522 pixels high.
    for (const auto& [notches, height] :
         {std::pair{1.0, service.top - 65}, {-0.5, service.top - 33}, {100, end}, {-100, service.top}}) {
        service.Wheel({320, 600}, notches);
        EXPECT_EQ(service.HeightOf("Feat"), height) << notches;
    }
    // Here the pointer is off the list. Over it, this notch would move the rows by 65 pixels.
    service.Wheel({320, 176}, 1);
    EXPECT_EQ(service.HeightOf("Feat"), service.top);
}

} // namespace
} // namespace brisel::platform
