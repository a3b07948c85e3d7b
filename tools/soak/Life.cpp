#include "Life.h"

#include "Run.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/Diagnostics.h"
#include "support/ChildProcess.h"
#include "vrq2/data/FirstPlay.h"

#include <csignal>
#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace brisel::soak {
namespace {

constexpr std::array<platform::Size, 3> SIZES{{{640, 960}, {768, 1024}, {720, 1280}}};
/// The longest that a run of each kind lasts, in frames. The shortest ones may end on the loading screens.
constexpr std::array RUN_LENGTHS{1500, 15'000, 100'000, 150'000};
constexpr std::string_view ERROR_LOG = "errors";

/// The saves of someone who has played before, since no life is long enough to reach the last levels from the first.
void WriteHistory(const DataDirectory& saves, Dice& dice) {
    const int lastLevel = AppRegistry::NUM_LEVELS - 1;
    saves.Write(AppRegistry::LEVEL_SAVE_NAME, std::to_string(dice.OneIn(3) ? dice.Between(0, 8) : lastLevel));
    for (const FirstPlay& first : first_play::ALL) {
        if (dice.OneIn(2)) {
            saves.Write(first.markerFile, "");
        }
    }
    std::string stock;
    for (int powerUp = 0; powerUp < PowerUps::NUM_POWERUPS; ++powerUp) {
        stock += std::to_string(dice.Between(0, 60)) + ',';
    }
    saves.Write("powerUpCounts.txt", stock);
}

/// As if the player had been at the day's challenge before, so that prizes are earned and claimed often.
void WriteNearlyEarnedPrizes(const DataDirectory& saves) {
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        saves.Write(AppRegistry::PRIZE_PROGRESS_FILE_NAMES[objective],
                    std::to_string(AppRegistry::prizeTarget[objective] - 1));
    }
}

/// A child process ends without the check that a program's exit makes.
void CheckForLeaks() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

void PlayRun(const Life& life, const HarnessOptions& options, std::int64_t frames, Tally& tally) {
    Ledger ledger(options.dataDirectory);
    {
        Run run(options, ledger, tally);
        try {
            run.Play(frames);
        } catch (const std::exception& error) {
            platform::Report(std::string(error.what()) + " (" + run.Describe() + ")");
            if (!life.pictureDirectory.empty()) {
                run.SaveScreenshot(life.pictureDirectory + "/seed" + std::to_string(life.seed) + ".png");
            }
            return;
        }
    }
    ledger.CheckDisk();
}

/// Returns what went wrong, or nothing. A sound game never writes to the error stream, so whatever does is a failure.
std::string PlayRunInChildProcess(const Life& life, const HarnessOptions& options, std::int64_t frames) {
    const DataDirectory logs;
    const int exitCode = RunInChildProcess([&] {
        dup2(creat((logs.Path() + '/').append(ERROR_LOG).c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
        Tally tally;
        tally.Add(Tally::TOTALS, "starts");
        PlayRun(life, options, frames, tally);
        tally.AppendTo(life.tallyFile);
        CheckForLeaks();
        return 0;
    });
    std::string errors = logs.Read(ERROR_LOG).value_or("");
    if (exitCode == SIGNAL_EXIT_BASE + SIGALRM) {
        return errors + "The game hangs.\n";
    }
    return exitCode == 0 ? errors : errors + "The game ended with exit code " + std::to_string(exitCode) + ".\n";
}

} // namespace

bool Life::Live() const {
    Dice dice(seed);
    const DataDirectory saves(DataDirectory::Place::MEMORY);
    if (!dice.OneIn(4)) {
        WriteHistory(saves, dice);
    }
    HarnessOptions options{.size = SIZES[seed % SIZES.size()],
                           .device = seed % 2 == 0 ? platform::Device::ANDROID : platform::Device::IOS,
                           .wallClock = RandomTime(dice),
                           .dataDirectory = saves.Path()};

    for (std::int64_t lived = 0; lived < frames;) {
        options.seed = dice.NewSeed();
        options.wallClock = dice.OneIn(2) ? RandomTime(dice) : options.wallClock;
        if (dice.OneIn(2)) {
            WriteNearlyEarnedPrizes(saves);
        }
        const std::int64_t length = std::min<std::int64_t>(dice.Between(1, dice.Pick(RUN_LENGTHS)), frames - lived);
        lived += length;
        if (const std::string errors = PlayRunInChildProcess(*this, options, length); !errors.empty()) {
            std::cout << errors + "FAILED. To see it again: scripts/soak --seed " + std::to_string(seed) +
                             " --frames " + std::to_string(lived) + "\n\n"
                      << std::flush;
            return false;
        }
    }
    return true;
}

} // namespace brisel::soak
