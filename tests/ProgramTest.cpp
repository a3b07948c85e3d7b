#include "appstructure/repositories/AppAssetStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/display/Image.h"
#include "support/ChildProcess.h"
#include "support/Environment.h"
#include "support/Menus.h"
#include "support/SavedData.h"
#include "support/VirtualDisplay.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisel {
namespace {

using platform::Point;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A program that ends at once; one that is still running after that long is as good as running for ever.
constexpr std::chrono::seconds PROMPTLY{60};

/// Hears whatever is done to the files of a folder from now on: opened, read, written, created, removed and so on.
class FileWatch {
public:
    explicit FileWatch(const std::string& folder) : _events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (_events < 0 || inotify_add_watch(_events, folder.c_str(), IN_ALL_EVENTS) < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot watch " + folder);
        }
    }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch() { close(_events); }

    /// The names of the files that something was done to since the last call. What is done to the folder itself,
    /// which has no name here, does not count.
    std::set<std::string> Touched() const {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(_events, buffer, sizeof buffer)) > 0;) {
            for (const char* place = buffer; place < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(place);
                if (event->len > 0) {
                    names.insert(event->name);
                }
                place += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int _events;
};

struct ProgramTest : testing::Test {
    /// Its standard output and error go to the scratch file of that name.
    Process Start(std::vector<std::string> arguments, const std::string& output = "output") const {
        arguments.insert(arguments.begin(), BRISEL_PROGRAM);
        return {std::move(arguments), scratch.Path() + "/" + output};
    }
    /// As `Start`, with no program to be found on the search path. SDL then has no zenity to show a message box
    /// with, and draws its own on the X display, the same on every machine.
    Process StartWithSdlsOwnBox(std::vector<std::string> arguments) const {
        const Variable path("PATH", noPrograms.Path().c_str());
        return Start(std::move(arguments));
    }
    std::string Output(const std::string& output = "output") const { return scratch.Read(output).value_or(""); }

    DataDirectory scratch;
    DataDirectory saves;
    DataDirectory noPrograms;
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
    // With no display to show a message box on, the line is all, and the program ends at once.
    const Variable boxes(platform::NO_MESSAGE_BOXES, nullptr);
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

/// A copy of the installation without one picture, and then with one that cannot be decoded. SDL's dummy driver
/// counts as a display when it is asked for by name, so no window is needed to get that far.
TEST_F(ProgramTest, NamesAPackagedPictureThatIsMissingOrCannotBeDecoded) {
    namespace fs = std::filesystem;
    const fs::path installation = fs::path(scratch.Path()) / "installation";
    const fs::path package = installation / BRISEL_PACKAGE_DIR;
    fs::create_directories(installation / "bin");
    fs::create_directories(package.parent_path());
    fs::copy_file(BRISEL_PROGRAM, installation / "bin" / "brisel");
    fs::copy(fs::path(BRISEL_PROGRAM).parent_path().parent_path() / BRISEL_PACKAGE_DIR, package,
             fs::copy_options::recursive);
    const fs::path picture = fs::canonical(package / AppAssetStore::popup_powerUpSelect_button_prize_glow);

    const Variable video("SDL_VIDEODRIVER", "dummy");
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "undecodable" : "missing");
        fs::remove(picture);
        if (present) {
            std::ofstream(picture) << "no picture";
        }
        Process program({(installation / "bin" / "brisel").string(), "--data-dir", saves.Path()},
                        scratch.Path() + "/output");
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(Output(), MatchesRegex("brisel: [^\n]*install[^\n]*\n"));
        EXPECT_THAT(Output(), HasSubstr(picture.string()));
    }
}

/// Two copies on one folder would each load the saves as they stand, and then overwrite what the other saved. The
/// first holds the folder until it ends, however that comes; SDL's dummy driver stands in for a display.
TEST_F(ProgramTest, RunsOneCopyAtATimeOnADataDirectory) {
    const Variable video("SDL_VIDEODRIVER", "dummy");
    const DataDirectory elsewhere;
    // The rating prompt's record is among the first files that a start opens.
    const auto started = [](const DataDirectory& folder, const Process& program) {
        return program.AwaitWhileRunning([&] { return folder.Read("ratingPrompt.db").has_value(); });
    };
    const auto start = [&](const DataDirectory& folder, const std::string& output) {
        folder.Remove("ratingPrompt.db");
        return Start({"--data-dir", folder.Path()}, output);
    };
    for (const int end : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(end));
        Process first = start(saves, "first");
        ASSERT_TRUE(started(saves, first)) << first.Account();
        ASSERT_TRUE(first.AwaitWhileRunning([&] { return saves.Read("highScores.db").has_value(); }))
            << first.Account();

        // Stopped, the first still holds the folder, but changes nothing while the second tries.
        kill(first.Id(), SIGSTOP);
        int status = 0;
        EXPECT_EQ(waitpid(first.Id(), &status, WUNTRACED), first.Id());
        const Bytes before = BytesOnDisk(saves.Path());
        const FileWatch watch(saves.Path());
        EXPECT_EQ(Start({"--data-dir", saves.Path()}, "second").WaitAtMost(PROMPTLY), 1);
        EXPECT_THAT(watch.Touched(), testing::IsEmpty());
        EXPECT_EQ(BytesOnDisk(saves.Path()), before);
        kill(first.Id(), SIGCONT);
        EXPECT_THAT(Output("second"), MatchesRegex("brisel: [^\n]*already running[^\n]*\n"));
        EXPECT_THAT(Output("second"), HasSubstr(saves.Path()));

        Process other = start(elsewhere, "other");
        EXPECT_TRUE(started(elsewhere, other)) << other.Account();
        EXPECT_EQ(other.Interrupt(SIGTERM), 0);
        EXPECT_EQ(first.Interrupt(end), end == SIGKILL ? SIGNAL_EXIT_BASE + SIGKILL : 0);
        EXPECT_EQ(Output("first") + Output("other"), "");
    }
    Process last = start(saves, "last");
    EXPECT_TRUE(started(saves, last)) << last.Account();
    EXPECT_EQ(last.Interrupt(SIGTERM), 0);
    EXPECT_EQ(Output("last"), "");
}

/// A player who starts the game from the desktop's menu has no terminal, so where there is a display, the reason
/// shows in a box too. The test program keeps boxes off, so that nothing it starts waits for a player. Should no box
/// come, the test fails as soon as the program has ended, with what it said.
TEST_F(ProgramTest, ShowsWhyItCannotStartInABoxWhereThereIsADisplay) {
    const VirtualDisplay display;
    saves.Write("file", "");
    const std::string unusable = "--data-dir=" + saves.Path() + "/file";
    EXPECT_EQ(Start({unusable}).WaitAtMost(PROMPTLY), 1);

    // The box stands across the middle of the screen, its top less than a third of the way down, and a Return
    // presses its button while the pointer is over it.
    const platform::Size screen = VirtualDisplay::SIZE;
    display.Command({"mousemove", std::to_string(screen.width / 2), std::to_string(screen.height / 3 + 10)});
    const std::size_t nothing = display.Picture();
    const Variable boxes(platform::NO_MESSAGE_BOXES, nullptr);
    Process program = StartWithSdlsOwnBox({unusable});
    ASSERT_TRUE(display.AwaitChange(nothing, program)) << program.Account();
    ASSERT_TRUE(display.AwaitStillPicture(program)) << program.Account();
    display.Command({"key", "Return"});
    EXPECT_EQ(program.WaitAtMost(PROMPTLY), 1);
    EXPECT_THAT(Output(), MatchesRegex("brisel: [^\n]*data directory[^\n]*\n"));
    EXPECT_TRUE(Eventually([&] { return display.Picture() == nothing; }));
}

/// Where there is a display but the box cannot be shown on it, a second line names what keeps it away: here, a
/// display that cannot be opened, and an X server with none of the fonts that SDL's box draws with, as a virtual
/// display has on a machine without Debian's xfonts-base. Both are of the test's own making, and SDL finds no zenity
/// to try instead, so that the test comes out alike headless, under xvfb-run and on a desktop.
TEST_F(ProgramTest, NamesWhatKeepsItsBoxAwayWhereThereIsADisplay) {
    const VirtualDisplay display(VirtualDisplay::Fonts::BUILT_IN);
    const Variable boxes(platform::NO_MESSAGE_BOXES, nullptr);
    saves.Write("file", "");
    const auto failure = [&] {
        Process program = StartWithSdlsOwnBox({"--data-dir=" + saves.Path() + "/file"});
        EXPECT_EQ(program.WaitAtMost(PROMPTLY), 1);
        const std::string output = Output();
        EXPECT_THAT(output,
                    MatchesRegex("brisel: [^\n]*data directory[^\n]*\nbrisel: cannot show a message box: [^\n]*\n"));
        return output.substr(output.find('\n') + 1);
    };
    {
        const Variable nowhere("DISPLAY", "nowhere");
        EXPECT_EQ(failure(), "brisel: cannot show a message box: cannot open the X display nowhere\n");
    }
    EXPECT_THAT(failure(), MatchesRegex("brisel: cannot show a message box: the X server of display :[0-9]+ has none "
                                        "of the core fonts that SDL draws its box with [^\n]*xfonts-base[^\n]*\n"));
}

/// SDL's dummy driver stands in for the display: nothing needs to be touched. A folder in the place of the draft of a
/// file that every start writes keeps that file from ever being saved.
TEST_F(ProgramTest, NamesWhatItCouldNotSaveAndEndsWithAFailure) {
    const Variable video("SDL_VIDEODRIVER", "dummy");
    std::filesystem::create_directory(saves.Path() + "/date.vrq2.new");
    Process program = Start({"--data-dir", saves.Path()});
    ASSERT_TRUE(program.AwaitWhileRunning([&] { return saves.Read("highScores.db").has_value(); }))
        << program.Account();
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
        ASSERT_TRUE(program.AwaitWhileRunning([&] { return files.Read("highScores.db").has_value(); }))
            << program.Account();

        // Half the size, between bars of 100 pixels.
        display.Command({"search", "--name", "^Brisel$", "windowmove", "0", "0", "windowsize", "520", "480"});
        const auto pointAt = [&](Point stage, const char* action) {
            display.Command({"mousemove", std::to_string(std::lround(100 + stage.x / 2)),
                             std::to_string(std::lround(stage.y / 2)), action, "1"});
        };
        for (const Point tap : steps.taps) {
            ASSERT_TRUE(display.AwaitStillPicture(program)) << program.Account();
            const std::size_t before = display.Picture();
            pointAt(tap, "click");
            ASSERT_TRUE(display.AwaitChange(before, program)) << program.Account();
        }

        // The board takes no move until its jewels have fallen. The daily challenge saves the gems of every match,
        // in a round of seven files; this one is the second.
        const auto gems = [&] { return std::atoi(files.Read("progress1.vrq2").value_or("").c_str()); };
        EXPECT_TRUE(program.AwaitWhileRunning([&] {
            pointAt(steps.from, "mousedown");
            pointAt(steps.to, "mouseup");
            return gems() >= 3;
        })) << program.Account();
        EXPECT_EQ(program.Interrupt(signal), 0);
        EXPECT_EQ(Output(), "");
        // The whole round is on the disk after the end, down to its last file.
        EXPECT_EQ(files.Read("earned3.vrq2"), "false");
        EXPECT_GE(gems(), 3);
    }
}

} // namespace
} // namespace brisel
