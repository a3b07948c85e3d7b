#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace brisel::bench {

/// The real time of one call.
double Milliseconds(const std::function<void()>& work);
/// The time of one call of something repeatable: the median of several timed rounds.
double TypicalMilliseconds(const std::function<void()>& work);
/// How many times longer one call of `work` takes than one of `reference`. They take turns, round by round, so that
/// both see the machine in the same mood; the figure is the median of the rounds' ratios.
double TypicalRatio(const std::function<void()>& work, const std::function<void()>& reference);
double Percentile(std::vector<double> samples, double percent);

/// This process's memory in MiB: what it has allocated and not freed, and the most that it has ever held.
double HeapInUse();
double PeakMemory();
/// The processor time that a process and its threads have used, in seconds.
double ProcessorSeconds(pid_t process);

/// Prints a figure against the most that it should be, ending in "ok" or "short".
void PrintFigure(std::string_view what, double figure, double goal, std::string_view unit, int decimals);

} // namespace brisel::bench
