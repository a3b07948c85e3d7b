// Measures the real application against its goals for speed and memory.

#include "Allocations.h"
#include "Floor.h"
#include "KVR_Vantle/Global.h"
#include "Measure.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "bot/Bot.h"
#include "support/Board.h"
#include "support/ChildProcess.h"
#include "support/Menus.h"
#include "support/VirtualDisplay.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/enum/MatchPieceType.h"

#include <iostream>
#include <thread>

namespace brisel::bench {
namespace {

/// Timed and open: 81 jewels, as on the floor.
constexpr int OPEN_LEVEL = 0;
/// One of each goal under each limit, with walls and meteors.
constexpr std::array PLAYED_LEVELS{32, 43, 55, 65, 76, 84};
constexpr int RESTING_FRAMES = 1200;
/// In play, one move in so many is a power-up, when one is ready.
constexpr int MOVES_A_POWER_UP = 5;
/// Enough of each power-up for every use in the played levels.
constexpr int POWER_UP_STOCK = 999;
constexpr std::string_view FLOORS = "x floor";

/// The frames of play and what they have asked of the heap.
struct AllocationTally {
    std::uint64_t frames = 0;
    std::uint64_t allocations = 0;
};

/// Whether the running level is being played: its goal is not reached and its end has not begun.
bool InPlay() {
    const bool playing = GameRegistry::GameState == GameStates::PLAYING || GameRegistry::GameState == GameStates::HELP;
    const bool ending = GameRegistry::Clock->Complete() && !GameRegistry::GameBusy;
    return playing && !ending && !board::Get().GoalReached();
}

/// The application of a seasoned player, with a stopwatch or an allocation count on every frame.
class Game : public Driver {
public:
    void StartSeasoned() {
        menus::StartAtTitle(*this);
        menus::SkipTutorials();
    }

    void Redraw() {
        Backend().ForgetPicture();
        Frames();
    }

    /// Receives the time of each frame while it is set.
    std::vector<double>* frameTimes = nullptr;
    /// Receives the allocations of each frame of play while it is set.
    AllocationTally* allocations = nullptr;
    /// When above 0, one frame in so many is drawn.
    int drawEvery = 0;

protected:
    void RunFrame() override {
        if (drawEvery > 0) {
            Backend().drawing = ++_frame % drawEvery == 0;
        }
        if (frameTimes != nullptr) {
            frameTimes->push_back(Milliseconds([this] { Driver::RunFrame(); }));
        } else if (allocations != nullptr && InPlay()) {
            const std::uint64_t before = AllocationCount();
            Driver::RunFrame();
            allocations->allocations += AllocationCount() - before;
            ++allocations->frames;
        } else {
            Driver::RunFrame();
        }
    }

private:
    int _frame = 0;
};

/// Measures the floor anew beside each figure, so that both see the machine in the same mood.
double InFloors(double milliseconds) {
    Floor floor;
    return milliseconds / TypicalMilliseconds([&] { floor.DrawFrame(); });
}

/// The time of one call of something repeatable, in floors, taking turns with the floor.
double InFloors(const std::function<void()>& work) {
    Floor floor;
    return TypicalRatio(work, [&] { floor.DrawFrame(); });
}

void MeasureFloor() {
    std::cout << "The floor, one background and 81 jewels through bare SDL: " << 1 / InFloors(1) << " ms\n";
}

void MeasureRedraw() {
    Game game;
    game.StartSeasoned();
    menus::OpenLevel(game, OPEN_LEVEL);
    menus::AwaitBoard(game);
    game.Backend().drawing = true;
    // The level's clock is wound back, so that the board outlasts the measurement.
    const double floors = InFloors([&] {
        GameRegistry::Clock->SetTimeRemaining(AppRegistry::LEVEL_LENGTH[OPEN_LEVEL] - 1);
        game.Redraw();
    });
    PrintFigure("Full redraw of a resting board", floors, 1.3, FLOORS, 2);
}

void MeasurePlay(bool drawn, std::string_view what, double goal) {
    Game game;
    game.StartSeasoned();
    std::vector<double> times;
    for (const int level : PLAYED_LEVELS) {
        menus::OpenLevel(game, level);
        game.Backend().drawing = drawn;
        game.frameTimes = &times;
        while (bot::PlayMove(game)) {
        }
        game.frameTimes = nullptr;
        game.Backend().drawing = false;
        bot::PlayLevel(game);
        menus::TapClose(game);
    }
    PrintFigure(what, InFloors(Percentile(times, 99)), goal, FLOORS, 2);
}

/// A colour piece for the power-ups to aim at, nearest the middle of the board.
Cell Target() {
    constexpr Cell MIDDLE{GameData::CLASSIC_BOARD_ROWS / 2, GameData::CLASSIC_BOARD_COLUMNS / 2};
    const auto distance = [&](Cell cell) {
        return std::abs(cell.row - MIDDLE.row) + std::abs(cell.column - MIDDLE.column);
    };
    Cell target = ALL_CELLS.front();
    for (const Cell cell : ALL_CELLS) {
        if (IsColor(GameRegistry::PieceTypeGrid[cell]) && distance(cell) < distance(target)) {
            target = cell;
        }
    }
    return target;
}

/// Uses the first ready power-up of the toolbar, after the one used last, and lets the board settle. False when none
/// is ready or the clock has run out.
bool UsePowerUp(Harness& game, int& lastSlot) {
    menus::AwaitBoard(game);
    PowerUpContainer& toolbar = *AppRegistry::PowerUpContainerRef;
    for (int turn = 1; turn <= PowerUps::NUM_POWERUPS && !GameRegistry::Clock->Complete(); ++turn) {
        const int slot = (lastSlot + turn) % PowerUps::NUM_POWERUPS;
        const PowerUpButton& button = *toolbar.GetPowerupButton(slot);
        if (button.Enabled) {
            lastSlot = slot;
            game.Tap(button);
            // The extra time or moves come at once; the others wait to be aimed.
            if (button.ID() != PowerUps::POWERUP_FIVE) {
                game.Tap(board::CenterOf(Target()));
            }
            board::Settle(game);
            return true;
        }
    }
    return false;
}

/// The bot's play with now and then a power-up, so that the toolbar's cooldowns run, with drawing off: the heap
/// allocations per frame from each level's first move until its goal is reached or its clock runs out.
void MeasurePlayAllocations() {
    Game game;
    game.StartSeasoned();
    for (const std::string_view id : PowerUps::OrderValidator) {
        AppRegistry::CurrentPlayer->PowerUpCounts[id] = POWER_UP_STOCK;
    }
    AllocationTally tally;
    for (const int level : PLAYED_LEVELS) {
        menus::OpenLevel(game, level);
        menus::AwaitBoard(game);
        game.allocations = &tally;
        int lastSlot = -1;
        for (int move = 1;; ++move) {
            const bool usedPowerUp = move % MOVES_A_POWER_UP == 0 && UsePowerUp(game, lastSlot);
            if (!usedPowerUp && !bot::PlayMove(game)) {
                break;
            }
        }
        game.allocations = nullptr;
        bot::PlayLevel(game);
        menus::TapClose(game);
    }
    PrintFigure("Heap allocations per frame of play, game logic alone",
                static_cast<double>(tally.allocations) / static_cast<double>(tally.frames), 0, "", 3);
}

void MeasureResults() {
    Game game;
    game.StartSeasoned();
    menus::OpenLevel(game, OPEN_LEVEL);
    menus::EndLevel(game, 12345);
    menus::OpenChests(game);
    menus::AwaitResults(game);
    game.Backend().drawing = true;
    PrintFigure("Full redraw of the results popup", InFloors([&] { game.Redraw(); }), 5, FLOORS, 2);
}

void MeasureRest() {
    Game game;
    game.StartSeasoned();
    menus::OpenLevel(game, OPEN_LEVEL);
    menus::AwaitBoard(game);
    game.Backend().drawing = true;
    game.Wait(GameData::HINT_DELAY + 1);
    const std::uint64_t allocationsBefore = AllocationCount();
    game.Frames(RESTING_FRAMES);
    PrintFigure("Heap allocations in 20 s of a resting, timed board",
                static_cast<double>(AllocationCount() - allocationsBefore), 0, "", 0);

    game.TapPicture(AppAssetStore::game_button_pauseUp);
    const std::uint64_t picturesBefore = game.Backend().PicturesDrawn();
    game.Frames(RESTING_FRAMES);
    PrintFigure("Frames drawn in 20 s of an unchanged picture",
                static_cast<double>(game.Backend().PicturesDrawn() - picturesBefore), 0, "", 0);
}

void MeasureStillWindow() {
    constexpr std::chrono::duration<double> SPAN(5);
    const VirtualDisplay display;
    const DataDirectory saves;
    const DataDirectory scratch;
    const Process program({BRISEL_PROGRAM, "--data-dir", saves.Path()}, scratch.Path() + "/output");
    if (!program.AwaitWhileRunning([&] { return saves.Read(AppRegistry::HIGH_SCORES_DB_PATH).has_value(); }) ||
        !display.AwaitStillPicture(program)) {
        throw std::runtime_error("The game did not come to rest on its title: " + program.Account());
    }
    const double before = ProcessorSeconds(program.Id());
    std::this_thread::sleep_for(SPAN);
    PrintFigure("A still title in a real window", 100 * (ProcessorSeconds(program.Id()) - before) / SPAN.count(), 3,
                "% core", 1);
}

/// Headless frames do not wait, so the time to the title is the loading and the set-up alone.
void MeasureLoading() {
    Game game;
    PrintFigure("Loading all assets and reaching the title", Milliseconds([&] { game.Start(); }) / 1000, 1, "s", 2);
}

void PlayEveryLevel(Game& game) {
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        bot::PlaySeededGame(game, level, level);
        game.Sounds().ForgetEnded();
    }
}

/// The first pass meets every picture and sound once; the second must then add nothing.
void MeasureMemory() {
    Game game;
    game.drawEvery = 29;
    game.StartSeasoned();
    PlayEveryLevel(game);
    const double peak = PeakMemory();
    const double heap = HeapInUse();
    PlayEveryLevel(game);
    PrintFigure("Peak memory over twice 96 levels", PeakMemory(), 120, "MiB", 1);
    PrintFigure("Its growth over the second 96", PeakMemory() - peak, 0, "MiB", 1);
    PrintFigure("Growth of the heap in use over the second 96", HeapInUse() - heap, 0, "MiB", 1);
}

} // namespace
} // namespace brisel::bench

int main(int argc, char** argv) {
    using namespace brisel::bench;
    const std::vector<std::pair<std::string_view, void (*)()>> measurements{
        {"floor", MeasureFloor},
        {"redraw", MeasureRedraw},
        {"play", [] { MeasurePlay(true, "Whole frames of bot play, 99th percentile", 5); }},
        {"logic", [] { MeasurePlay(false, "Their game logic alone, 99th percentile", 0.25); }},
        {"allocations", MeasurePlayAllocations},
        {"results", MeasureResults},
        {"rest", MeasureRest},
        {"window", MeasureStillWindow},
        {"loading", MeasureLoading},
        {"memory", MeasureMemory},
    };
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    int exitCode = 0;
    for (const auto& [name, measure] : measurements) {
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) {
            exitCode |= brisel::RunInChildProcess([run = measure] {
                run();
                std::cout.flush();
                return 0;
            });
        }
    }
    return exitCode;
}
