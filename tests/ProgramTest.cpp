#include "appstructure/repositories/AppAssetStore.h"
#include "platform/display/Image.h"
#include "support/Menus.h"
#include "support/VirtualDisplay.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace brisel {
namespace {

using platform::Point;
using testing::HasSubstr;
using testing::MatchesRegex;

struct ProgramTest : testing::Test {
    Process Start(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), BRISEL_PROGRAM);
        return {std::move(arguments), scratch.Path() + "/output"};
    }
    std::string Output() const { return scratch.Read("output").value_or(""); }

    DataDirectory scratch;
    DataDirectory saves;
};

TEST_F(ProgramTest, PrintsItsHelpAndItsVersion) {
    EXPECT_EQ(Start({"--help"}).Wait(), 0);
    EXPECT_THAT(Output(), HasSubstr("--data-dir DIR"));
    EXPECT_EQ(Start({"--version"}).Wait(), 0);
    EXPECT_THAT(Output(), MatchesRegex("Brisel [0-9.]+\n"));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    saves.Write("file", "");
    const std::pair<std::string, std::string> cases[] = {{"--size=wide", "--size"},
                                                         {"--colour", "--colour"},
                                                         {"level-3", "level-3"},
                                                         {"--device=phone", "--device"},
                                                         {"--data-dir=" + saves.Path() + "/file", "data directory"},
                                                         {"--data-dir=" + saves.Path(), "window"}};
    for (const auto& [argument, reason] : cases) {
        EXPECT_EQ(Start({argument}).Wait(), 1) << argument;
        EXPECT_THAT(Output(), MatchesRegex("brisel: [^\n]*" + reason + "[^\n]*\n"));
    }
}

/// A copy of the installation with one picture that cannot be decoded. SDL's dummy driver counts as a display when
/// it is asked for by name, so no window is needed to get that far.
TEST_F(ProgramTest, NamesAPackagedPictureThatCannotBeDecoded) {
    namespace fs = std::filesystem;
    const fs::path installation = fs::path(scratch.Path()) / "installation";
    const fs::path package = installation / BRISEL_PACKAGE_DIR;
    fs::create_directories(installation / "bin");
    fs::create_directories(package.parent_path());
    fs::copy_file(BRISEL_PROGRAM, installation / "bin" / "brisel");
    fs::copy(fs::path(BRISEL_PROGRAM).parent_path().parent_path() / BRISEL_PACKAGE_DIR, package,
             fs::copy_options::recursive);
    const fs::path picture = package / AppAssetStore::popup_powerUpSelect_button_prize_glow;
    std::ofstream(picture, std::ios::trunc) << "no picture";

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Process program({(installation / "bin" / "brisel").string(), "--data-dir", saves.Path()},
                    scratch.Path() + "/output");
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(Output(), MatchesRegex("brisel: [^\n]*\n"));
    EXPECT_THAT(Output(), HasSubstr(fs::canonical(picture).string()));
}

/// SDL's dummy driver stands in for the display: nothing needs to be touched. A folder in the place of the draft of a
/// file that every start writes keeps that file from ever being saved.
TEST_F(ProgramTest, NamesWhatItCouldNotSaveAndEndsWithAFailure) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::filesystem::create_directory(saves.Path() + "/date.vrq2.new");
    Process program = Start({"--data-dir", saves.Path()});
    ASSERT_TRUE(Eventually([&] { return saves.Read("highScores.db").has_value(); })) << Output();
    EXPECT_EQ(program.Interrupt(SIGTERM), 1);
    const std::string file = std::filesystem::canonical(saves.Path()).string() + "/date.vrq2";
    // The files saved after it wait behind it, and are named too.
    EXPECT_THAT(Output(), MatchesRegex("brisel: cannot save " + file + ": [^\n]*\n" +
                                       "brisel: progress could not be saved: " + file +
                                       " \\(the disk reports an error\\), [^\n]*/progress1.vrq2 [^\n]*\n"));
    EXPECT_EQ(saves.Read("date.vrq2"), std::nullopt);
}

/// Where a new player touches on the way to the first move, found by taking that way headless.
struct FirstSteps {
    FirstSteps() {
        Driver game;
        const auto note = [&](std::string_view picture) {
            taps.push_back(game.Pictures(picture).at(0)->StageBounds().Center());
        };
        menus::StartAtTitle(game);
        note(AppAssetStore::popup_powerUpSelect_button_play);
        menus::OpenMap(game);
        note(AppAssetStore::levelIcon_base);
        menus::TapTile(game, 0);
        taps.push_back(game.Pictures(AppAssetStore::popup_powerUpSelect_button_play).back()->StageBounds().Center());
        game.Tap(taps.back());
        menus::AwaitBoard(game);
        from = GameRegistry::PieceGrid[3][5]->StageBounds().Center();
        to = GameRegistry::PieceGrid[4][5]->StageBounds().Center();
    }

    std::vector<Point> taps;
    Point from;
    Point to;
};

/// The only test in real time: the program itself, in a real window that has been resized, with a real pointer.
TEST_F(ProgramTest, PlaysTheFirstMoveInAWindowAndEndsCleanlyOnASignal) {
    const FirstSteps steps;
    const VirtualDisplay display;
    // Graphics drivers keep memory to the end, which is no leak of the game's.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        const DataDirectory files;
        files.Write("gamesSignInRequestShown", "");
        Process program = Start({"--data-dir", files.Path()});
        ASSERT_TRUE(Eventually([&] { return files.Read("highScores.db").has_value(); })) << Output();

        // Half the size, between bars of 100 pixels.
        display.Command({"search", "--name", "^Brisel$", "windowmove", "0", "0", "windowsize", "520", "480"});
        const auto pointAt = [&](Point stage, const char* action) {
            display.Command({"mousemove", std::to_string(std::lround(100 + stage.x / 2)),
                             std::to_string(std::lround(stage.y / 2)), action, "1"});
        };
        for (const Point tap : steps.taps) {
            ASSERT_TRUE(display.AwaitStillPicture());
            const std::size_t before = display.Picture();
            pointAt(tap, "click");
            ASSERT_TRUE(Eventually([&] { return display.Picture() != before; }));
        }

        // The board takes no move until its jewels have fallen. The daily challenge saves the gems of every match,
        // in a round of seven files; this one is the second.
        const auto gems = [&] { return std::atoi(files.Read("progress1.vrq2").value_or("").c_str()); };
        EXPECT_TRUE(Eventually([&] {
            pointAt(steps.from, "mousedown");
            pointAt(steps.to, "mouseup");
            return gems() >= 3;
        }));
        EXPECT_EQ(program.Interrupt(signal), 0);
        EXPECT_EQ(Output(), "");
        // The whole round is on the disk after the end, down to its last file.
        EXPECT_EQ(files.Read("earned3.vrq2"), "false");
        EXPECT_GE(gems(), 3);
    }
}

} // namespace
} // namespace brisel
