/*
 * Turns the command line into a list of levels, has them measured, and prints the tables to
 * standard output and the missed aims to standard error. The exit code is a failure when an aim is
 * missed or an exception reaches main, so a script can rely on it.
 */
#include "appstructure/repositories/AppRegistry.h"
#include "levels/Report.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <set>
#include <thread>

namespace {

using namespace brisel;

/// In order and without repeats; every level when none is named.
std::vector<int> SelectLevels(const std::set<int>& named) {
    // The set has sorted the numbers and dropped repeats: 5 2 5 becomes 2, 5.
    if (!named.empty()) {
        return {named.begin(), named.end()};
    }
    std::vector<int> all(AppRegistry::NUM_LEVELS);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

int Run(int argc, char** argv) {
    std::set<int> named;
    int games = 200;
    // The standard library may report 0 threads when it cannot tell; no worker would then start,
    // hence the minimum of 1.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    CLI::App command("Has the bot play the levels, prints how it fares, and fails if one is too hard.");
    command.add_option("LEVEL", named, "The levels to play; all by default")
        ->check(CLI::Range(1, AppRegistry::NUM_LEVELS));
    command.add_option("--games", games, "Games of each level")->check(CLI::PositiveNumber)->capture_default_str();
    command.add_option("--jobs", jobs, "Levels played at once")->check(CLI::PositiveNumber)->capture_default_str();
    // Returns from Run on --help or a bad argument, before any game is played.
    CLI11_PARSE(command, argc, argv);

    const auto measurements = levels::Measure(SelectLevels(named), games, jobs);
    levels::PrintTables(measurements);
    const auto missed = levels::FindMissedAims(measurements);
    for (const std::string& aim : missed) {
        std::cerr << aim << '\n';
    }
    return missed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
