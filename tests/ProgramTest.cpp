#include "appstructure/repositories/AppAssetStore.h"
#include "platform/display/Image.h"
#include "support/Menus.h"
#include "support/VirtualDisplay.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

#include <csignal>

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
                                                         {"--data-dir=" + saves.Path() + "/file", "data directory"},
                                                         {"--data-dir=" + saves.Path(), "window"}};
    for (const auto& [argument, reason] : cases) {
        EXPECT_EQ(Start({argument}).Wait(), 1) << argument;
        EXPECT_THAT(Output(), MatchesRegex("brisel: [^\n]*" + reason + "[^\n]*\n"));
    }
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
    saves.Write("gamesSignInRequestShown", "");
    Process program = Start({"--data-dir", saves.Path()});
    ASSERT_TRUE(Eventually([&] { return saves.Read("highScores.db").has_value(); })) << Output();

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

    // The board takes no move until its jewels have fallen. The daily challenge saves the gems of every match.
    EXPECT_TRUE(Eventually([&] {
        pointAt(steps.from, "mousedown");
        pointAt(steps.to, "mouseup");
        return std::atoi(saves.Read("progress1.vrq2").value_or("").c_str()) >= 3;
    }));
    EXPECT_EQ(program.Interrupt(SIGINT), 0);
    EXPECT_EQ(Output(), "");
}

} // namespace
} // namespace brisel
