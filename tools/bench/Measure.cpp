/*
 * Takes the time and memory figures of a benchmark and prints each beside its goal. A single call
 * is timed directly, a repeatable one goes through Google Benchmark, and a comparison alternates
 * work and reference in rounds of its own. Memory and processor time come from the C library and
 * the kernel.
 */
#include "Measure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <stdexcept>

#include <malloc.h>
#include <sys/resource.h>

namespace brisel::bench {
namespace {

constexpr int ROUNDS = 9;
constexpr double SECONDS_A_ROUND = 0.1;

// Keeps the median and prints nothing. Without a reported median it stays NaN, which PrintFigure
// shows as "short", since NaN compares false with every goal.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            median = run.aggregate_name == "median" ? run.GetAdjustedRealTime() : median;
        }
    }

    double median = NAN;
};

} // namespace

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double TypicalMilliseconds(const std::function<void()>& work) {
    const auto round = [&](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
        }
    };
    benchmark::RegisterBenchmark("work", round)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(SECONDS_A_ROUND)
        ->Repetitions(ROUNDS);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry is global and this benchmark holds a reference to `work`. Left registered, it
    // would run again in the next call, when that reference may be dead.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.median;
}

double TypicalRatio(const std::function<void()>& work, const std::function<void()>& reference) {
    // The mean time of a call over one round.
    const auto timeARound = [](const std::function<void()>& calls) {
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::duration<double>(SECONDS_A_ROUND);
        int count = 0;
        // `now` begins at `start`, so at least one call is made and the division below is never by
        // zero.
        for (auto now = start; now < end; now = std::chrono::steady_clock::now(), ++count) {
            calls();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    };
    std::vector<double> ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        const double referenceTime = timeARound(reference);
        ratios.push_back(timeARound(work) / referenceTime);
    }
    return Percentile(ratios, 50);
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Nearest rank: nine samples at 50 percent give 4.5, rounded up to 5, so index 4. With no
    // samples the index wraps round and `at` throws.
    return samples.at(static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size()))) - 1);
}

double HeapInUse() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in `hblkhd`, outside `uordblks`.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in KiB, and it does not fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("The game has ended before it could be measured.");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void PrintFigure(std::string_view what, double figure, double goal, std::string_view unit, int decimals) {
    // The goal leaves the fixed format, so 1.3 stays 1.3 whatever `decimals` is.
    std::cout << std::left << std::setw(56) << what << std::right << std::fixed << std::setprecision(decimals)
              << std::setw(8) << figure << ' ' << std::left << std::setw(9) << unit << "goal: at most "
              << std::defaultfloat << std::setprecision(4) << std::setw(6) << goal << (figure <= goal ? "ok" : "short")
              << std::endl;
}

} // namespace brisel::bench
