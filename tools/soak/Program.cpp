// Plays the real application at random for as long as it is asked to, and says where it breaks.

#include "Life.h"
#include "Tally.h"
#include "support/ChildProcess.h"
#include "support/DataDirectory.h"
#include "support/Isolation.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <random>
#include <thread>

namespace brisel::soak {
namespace {

// The defaults stand for options that are not given. The number of cores may be reported as 0 when
// it is unknown, so at least one job is kept.
struct Options {
    std::int64_t frames = 2'000'000;
    std::uint64_t seed = std::random_device()();
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    std::string pictureDirectory;
};

/// The frames are cut into lives with seeds in a row, which the jobs take in turn.
bool LiveShare(const Options& options, int job, const std::string& tallyFile) {
    bool sound = true;
    // With four jobs, job 1 takes lives 1, 5, 9 and so on, so no two jobs play the same one.
    for (std::int64_t index = job; index * Life::FULL_LENGTH < options.frames; index += options.jobs) {
        // The last life gets what is left: 500,000 frames make two lives of 200,000 and one of
        // 100,000.
        const std::int64_t frames = std::min(options.frames - index * Life::FULL_LENGTH, Life::FULL_LENGTH);
        // Live comes before the && so that a failure does not keep the later lives from being
        // played. Life 5 of seed 100 has seed 105, and starting from that seed plays it first.
        sound = Life{options.seed + index, frames, tallyFile, options.pictureDirectory}.Live() && sound;
    }
    return sound;
}

bool Soak(const Options& options) {
    // Flushed before any job starts, or a child could inherit the buffered text and print it
    // again.
    std::cout << "Playing " << options.frames << " frames from seed " << options.seed << ".\n\n" << std::flush;
    const DataDirectory scratch;
    const std::string tallyFile = scratch.Path() + "/tally";
    std::vector<pid_t> jobs;
    jobs.reserve(options.jobs);
    for (int job = 0; job < options.jobs; ++job) {
        jobs.push_back(StartChildProcess([&] { return LiveShare(options, job, tallyFile) ? 0 : 1; }));
    }
    // The count awaits each job in turn, even after one has failed. It must come before the tally
    // is summed, because the jobs are still appending to that file until they end.
    const bool sound = std::ranges::count(jobs, 0, AwaitExitCode) == options.jobs;
    Tally::SumOf(tallyFile).Print();
    std::cout << (sound ? "\nNothing broke.\n" : "\nFAILED: see above.\n");
    return sound;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game at random, and fails when it breaks.");
    app.add_option("--frames", options.frames, "How many frames to play")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Decides all that happens; a new one each time unless given");
    app.add_option("--jobs", options.jobs, "How many games run at once; one a core unless given")
        ->check(CLI::PositiveNumber);
    app.add_option("--pictures", options.pictureDirectory, "Where to save the screen of each failure")
        ->check(CLI::ExistingDirectory);
    // Returns from here when the arguments are wrong or only help is asked for, so nothing is
    // played.
    CLI11_PARSE(app, argc, argv);
    return Soak(options) ? 0 : 1;
}

} // namespace
} // namespace brisel::soak

int main(int argc, char** argv) {
    brisel::KeepAwayFromTheHost();
    try {
        return brisel::soak::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // An error in the program itself gives the same exit code as a game that broke.
        return 1;
    }
}
