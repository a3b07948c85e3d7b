/*
 * Turns the measurements into Markdown tables and checks them against the difficulty aims below.
 * Both work level by level first or last, and add the pages and the overall means only for the
 * full set of levels, because a page is cut out by its position in the list.
 */
#include "levels/Report.h"

#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/repositories/AppRegistry.h"

#include <cstdio>

namespace brisel::levels {
namespace {

using Levels = std::span<const Measurement>;

constexpr std::size_t PAGE_SIZE = LevelSelectPopup::LEVELS_PER_PAGE;
// The division drops a remainder, so the pages cover all levels only while their number is a
// multiple of the page size.
constexpr std::size_t PAGE_COUNT = AppRegistry::NUM_LEVELS / PAGE_SIZE;

constexpr double MOST_ATTEMPTS_PER_DEAL = 2000;
constexpr double MOST_STUCK_BOARDS_OVERALL = 1.5;
constexpr double LAST_PAGE_LEAST_WINS = 30;
constexpr double LAST_PAGE_MOST_WINS = 55;

/// In a hundred games.
double LeastWins(int number) {
    // The floor falls in steps: 85 up to level 6, 55 from 7 to 16, and 10 from 17 on.
    if (number <= 6) {
        return 85;
    }
    return number <= 16 ? 55 : 10;
}

/// The nine hearts of level 94 need a shallow board, and those get stuck more often.
double MostStuckBoards(int number) {
    return number == 94 ? 5 : 3;
}

bool IsWholeGame(Levels levels) {
    // Judges by the count alone, so the caller must pass distinct levels in ascending order.
    return levels.size() == AppRegistry::NUM_LEVELS;
}

Levels Page(Levels levels, std::size_t page) {
    // Pages count from 0 here. The list must be the whole game, or the slice could reach past its
    // end.
    return levels.subspan(page * PAGE_SIZE, PAGE_SIZE);
}

// The member pointer lets one function average any figure. Levels weigh the same whatever their
// number of games, and the list must not be empty, as the sum is divided by its size.
double Mean(Levels levels, double (Measurement::*figure)() const) {
    double sum = 0;
    for (const Measurement& level : levels) {
        sum += (level.*figure)();
    }
    return sum / static_cast<double>(levels.size());
}

std::string DescribeGoal(int index) {
    const int target = AppRegistry::LEVEL_TARGET[index];
    switch (AppRegistry::GAME_MODES[index]) {
    case GameMode::CLASSIC:
        return std::to_string(target) + " points";
    case GameMode::PUZZLE:
        return std::to_string(target) + (target == 1 ? " heart" : " hearts");
    default:
        return "meteors";
    }
}

void PrintLevel(const Measurement& level) {
    // Levels count from 1 but the registry's tables from 0, so level 94 reads entry 93.
    const int index = level.number - 1;
    // The star columns overlap: a game with three stars counts in all three. The last column is
    // the mean number of attempts per deal, so 250 attempts in 200 games print as 1 in 1.2.
    std::printf("| %5d | %-12s | %3d %-5s | %5.1f | %6.1f | %7.1f | %7.1f | %5.2f | 1 in %5.1f |\n", level.number,
                DescribeGoal(index).c_str(), AppRegistry::LEVEL_LENGTH[index],
                AppRegistry::TIME_MODES[index] == TimerModes::TIMED ? "s" : "moves", level.WinPercent(),
                level.Percent(level.starred[0]), level.Percent(level.starred[1]), level.Percent(level.starred[2]),
                level.StuckBoardsPerGame(), level.AttemptsPerDeal());
}

void PrintMeans(Levels levels) {
    std::printf("| %2d to %2d | %5.1f | %5.2f |\n", levels.front().number, levels.back().number,
                Mean(levels, &Measurement::WinPercent), Mean(levels, &Measurement::StuckBoardsPerGame));
}

} // namespace

void PrintTables(Levels levels) {
    if (IsWholeGame(levels)) {
        std::puts("|   levels |   won | stuck |\n"
                  "|---------:|------:|------:|");
        for (std::size_t page = 0; page < PAGE_COUNT; ++page) {
            PrintMeans(Page(levels, page));
        }
        PrintMeans(levels);
        std::puts("");
    }
    std::puts("| level | goal         | limit     |   won | 1 star | 2 stars | 3 stars | stuck |   accepted |\n"
              "|------:|:-------------|:----------|------:|-------:|--------:|--------:|------:|-----------:|");
    for (const Measurement& level : levels) {
        PrintLevel(level);
    }
}

std::vector<std::string> FindMissedAims(Levels levels) {
    std::vector<std::string> missed;
    // Takes the condition that ought to hold, and keeps the text when it does not. The checks go
    // on after a miss, so one run lists them all.
    const auto expect = [&](bool holds, const std::string& otherwise) {
        if (!holds) {
            missed.push_back(otherwise);
        }
    };

    for (const Measurement& level : levels) {
        const std::string name = "Level " + std::to_string(level.number);
        expect(level.WinPercent() >= LeastWins(level.number), name + " is won too seldom.");
        expect(level.StuckBoardsPerGame() <= MostStuckBoards(level.number), name + " gets stuck too often.");
        expect(level.AttemptsPerDeal() <= MOST_ATTEMPTS_PER_DEAL, name + " takes too many attempts to deal.");
    }
    // The checks below slice the list into pages, which a partial list does not have.
    if (!IsWholeGame(levels)) {
        return missed;
    }

    const auto wins = [&](std::size_t page) { return Mean(Page(levels, page), &Measurement::WinPercent); };
    // Starts at the second page, which has one before it. The comparison is strict, so two pages
    // with 40 percent each count as a miss; the text numbers pages from 1.
    for (std::size_t page = 1; page < PAGE_COUNT; ++page) {
        expect(wins(page) < wins(page - 1), "Page " + std::to_string(page + 1) + " is no harder than the one before.");
    }
    // Both ends of the range are allowed: a mean of exactly 30 or 55 passes.
    expect(wins(PAGE_COUNT - 1) >= LAST_PAGE_LEAST_WINS, "The last page is too hard.");
    expect(wins(PAGE_COUNT - 1) <= LAST_PAGE_MOST_WINS, "The last page is too easy.");
    expect(Mean(levels, &Measurement::StuckBoardsPerGame) <= MOST_STUCK_BOARDS_OVERALL,
           "The levels get stuck too often on the whole.");
    return missed;
}

} // namespace brisel::levels
