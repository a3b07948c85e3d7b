/*
 * Plays bot games on the requested levels and adds up how they end. Worker threads draw level
 * indices from one shared counter, and for each index a child process plays the games and hands
 * its sums back through a file. The results land in the order of the requested numbers, whichever
 * worker finishes first.
 */
#include "levels/Measurement.h"

#include "support/ChildProcess.h"
#include "support/Menus.h"

#include <atomic>
#include <bit>
#include <future>
#include <stdexcept>

namespace brisel::levels {
namespace {

using Bytes = std::array<char, sizeof(Measurement)>;

constexpr std::string_view RESULT_FILE = "measurement";

Measurement Play(int number, int games) {
    Driver game;
    menus::StartAtTitle(game);
    menus::SkipTutorials();

    Measurement measurement{.number = number};
    // The level fills the upper 32 bits and the game's index the lower ones, so no two levels
    // share a seed. Level 3 starts at 3 * 2^32 = 12884901888.
    const std::uint64_t firstSeed = static_cast<std::uint64_t>(number) << 32U;
    for (int index = 0; index < games; ++index) {
        // The bot counts levels from 0.
        measurement.Add(bot::PlaySeededGame(game, number - 1, firstSeed + index));
    }
    return measurement;
}

/// A process holds one application in its life, so each level gets a child, which leaves its figures in a file.
Measurement PlayInChildProcess(int number, int games) {
    const DataDirectory exchange;
    const int status = RunInChildProcess([&] {
        // The cast compiles only while Measurement is trivially copyable, so its fields must stay
        // plain values: a string or a vector could not cross to the parent as bytes.
        const auto bytes = std::bit_cast<Bytes>(Play(number, games));
        exchange.Write(RESULT_FILE, {bytes.data(), bytes.size()});
        return 0;
    });
    if (status != 0) {
        throw std::runtime_error("Level " + std::to_string(number) + " could not be played.");
    }
    Bytes bytes{};
    exchange.Read(RESULT_FILE).value().copy(bytes.data(), bytes.size());
    return std::bit_cast<Measurement>(bytes);
}

} // namespace

void Measurement::Add(const bot::Outcome& outcome) {
    ++games;
    wins += outcome.won ? 1 : 0;
    // A game with two stars raises the first two entries, so the entries overlap and do not add up
    // to the games.
    for (int star = 0; star < outcome.stars; ++star) {
        ++starred.at(star);
    }
    stuckBoards += outcome.stuckBoards;
    dealAttempts += outcome.dealAttempts;
}

std::vector<Measurement> Measure(const std::vector<int>& numbers, int games, int jobs) {
    std::vector<Measurement> measurements(numbers.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives an index to one worker alone, so the writes to the vector's
        // elements need no lock.
        for (std::size_t index = next++; index < numbers.size(); index = next++) {
            measurements[index] = PlayInChildProcess(numbers[index], games);
        }
    };

    std::vector<std::future<void>> workers(jobs);
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, work);
    }
    for (std::future<void>& worker : workers) {
        // Waits for the worker and throws again here what ended it.
        worker.get();
    }
    return measurements;
}

} // namespace brisel::levels
