// The rules that every layout in art/levels must keep, checked on the images that the game loads, and that those
// images are the layouts as written.

#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Board.h"
#include "support/Menus.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/data/TutorialCells.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

namespace brisel {
namespace {

constexpr int CENTER_COLUMN = GameData::CLASSIC_BOARD_COLUMNS / 2;

/// One level's layout, by cell, in the letters of the grids in art/levels.
class Plan {
public:
    explicit Plan(int level) {
        std::ranges::fill(_letters, PLAIN);
        for (const LayoutCell& record : PuzzleModeBoards::Boards().at(level)) {
            _letters[record.GetCell()] = record.Locked        ? static_cast<char>('0' + record.HP)
                                         : record.Transparent ? INVISIBLE_WALL
                                                              : WALL;
        }
    }

    bool IsOpen(Cell cell) const {
        return cell.IsOnBoard() && _letters[cell] != WALL && _letters[cell] != INVISIBLE_WALL;
    }
    bool IsRock(Cell cell) const { return IsOpen(cell) && _letters[cell] != PLAIN; }
    bool IsPlain(Cell cell) const { return IsOpen(cell) && !IsRock(cell); }

    std::vector<Cell> OpenCells() const {
        return Select([&](Cell cell) { return IsOpen(cell); });
    }

    std::vector<Cell> Rocks() const {
        return Select([&](Cell cell) { return IsRock(cell); });
    }

    /// Where hearts can start.
    std::vector<Cell> HeartRow() const {
        const int row = OpenCells().at(0).row;
        return Select([&](Cell cell) { return cell.row == row && IsOpen(cell); });
    }

    /// The cells that a piece can rest in on its way down from `start`, which is the first of them.
    std::vector<Cell> WayDown(Cell start) const {
        return Select([&](Cell cell) { return cell.column == start.column && cell.row >= start.row && IsOpen(cell); });
    }

    /// The rocks that no line can reach. Lines reach a rock when there is room for one beside it wherever it can
    /// fall, among the rocks still standing; each round clears those, which opens room for the next.
    std::vector<Cell> RocksOutOfReach() const {
        Grid<bool> standing;
        std::ranges::transform(_letters, standing.begin(), [](char letter) { return letter >= '1' && letter <= '3'; });
        for (bool cleared = true; cleared;) {
            const Grid<bool> before = standing;
            cleared = false;
            for (const Cell rock : ALL_CELLS) {
                if (before[rock] && IsInReachWhereverItFalls(rock, before)) {
                    standing[rock] = false;
                    cleared = true;
                }
            }
        }
        return Select([&](Cell cell) { return standing[cell]; });
    }

    /// The rows as art/levels writes them, without the spaces.
    board::Rows Drawing() const {
        board::Rows rows;
        for (const Cell cell : ALL_CELLS) {
            rows[cell.row] += _letters[cell];
        }
        return rows;
    }

    /// The layout in each of the eight ways that the board can be turned and mirrored.
    std::vector<Plan> Views() const {
        constexpr int LAST = GameData::CLASSIC_BOARD_COLUMNS - 1;
        std::vector<Plan> views;
        Plan view = *this;
        for (int turn = 0; turn < 4; ++turn) {
            views.push_back(view);
            views.push_back(view.Moved([](Cell cell) { return Cell{cell.row, LAST - cell.column}; }));
            view = view.Moved([](Cell cell) { return Cell{LAST - cell.column, cell.row}; });
        }
        return views;
    }

    /// The number of cells in which the two layouts hold different things.
    int Differences(const Plan& other) const {
        return static_cast<int>(
            std::ranges::count_if(ALL_CELLS, [&](Cell cell) { return _letters[cell] != other._letters[cell]; }));
    }

private:
    static constexpr char PLAIN = '.';
    static constexpr char WALL = '#';
    static constexpr char INVISIBLE_WALL = '-';

    static std::vector<Cell> Select(const std::function<bool(Cell)>& isWanted) {
        std::vector<Cell> cells;
        std::ranges::copy_if(ALL_CELLS, std::back_inserter(cells), isWanted);
        return cells;
    }

    /// The layout with each cell taken from the cell `from` gives.
    Plan Moved(Cell (*from)(Cell)) const {
        Plan moved = *this;
        for (const Cell cell : ALL_CELLS) {
            moved._letters[cell] = _letters[from(cell)];
        }
        return moved;
    }

    /// Whether there is room for a line of three plain cells beside the rock from `rock` in every cell that it can
    /// rest in, while the other rocks of `standing` stay where they are. The rocks below it keep the bottom cells.
    bool IsInReachWhereverItFalls(Cell rock, Grid<bool> standing) const {
        standing[rock] = false;
        std::vector<Cell> rests = WayDown(rock);
        rests.resize(rests.size() - std::ranges::count_if(rests, [&](Cell cell) { return standing[cell]; }));
        return std::ranges::all_of(rests, [&](Cell rest) {
            const auto isPlain = [&](Cell cell) { return IsOpen(cell) && cell != rest && !standing[cell]; };
            for (const Cell side : NEIGHBOUR_STEPS) {
                const Cell beside = rest + side;
                for (const Cell step : NEIGHBOUR_STEPS) {
                    if (isPlain(beside) && isPlain(beside + step) &&
                        (isPlain(beside + step * 2) || isPlain(beside - step))) {
                        return true;
                    }
                }
            }
            return false;
        });
    }

    Grid<char> _letters;
};

/// The layouts as art/levels writes them, by level number from 1: each is a heading "Level 7: Four Studs" over nine
/// rows of nine cells with spaces between.
std::map<int, board::Rows> WrittenLayouts() {
    constexpr std::string_view HEADING = "Level ";
    std::map<int, board::Rows> layouts;
    for (int page = 1; page <= AppRegistry::NUM_LEVELS / LevelSelectPopup::LEVELS_PER_PAGE; ++page) {
        std::ifstream file(BRISEL_ART_DIR "/levels/page" + std::to_string(page) + ".txt");
        EXPECT_TRUE(file.is_open()) << "page " << page;
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(HEADING)) {
                for (std::string& row : layouts[std::stoi(line.substr(HEADING.size()))]) {
                    std::getline(file, row);
                    std::erase(row, ' ');
                }
            }
        }
    }
    return layouts;
}

std::string Name(Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column);
}

std::vector<std::string> Names(const std::vector<Cell>& cells) {
    std::vector<std::string> names;
    std::ranges::transform(cells, std::back_inserter(names), Name);
    return names;
}

class LayoutRules : public testing::Test {
protected:
    LayoutRules() {
        menus::StartAtTitle(_game);
        PuzzleModeBoards::Initialize();
    }

    static void ForEachLevel(const std::function<void(int, const Plan&)>& check) {
        for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
            SCOPED_TRACE("level " + std::to_string(level + 1));
            check(level, Plan(level));
        }
    }

    static std::ptrdiff_t FirstLevelWith(const std::function<bool(const LayoutCell&)>& isKind) {
        const auto& boards = PuzzleModeBoards::Boards();
        const auto hasKind = [&](const Layout& layout) { return std::ranges::any_of(layout, isKind); };
        return std::ranges::find_if(boards, hasKind) - boards.begin();
    }

private:
    Driver _game;
};

TEST_F(LayoutRules, EveryLayoutHasRoomToPlayAndIsUnlikeTheOthersHoweverTheyAreTurned) {
    // Two layouts differ in more cells than this, whichever way one of them is turned or mirrored.
    constexpr int MOST_ALIKE = 4;
    // Levels 2 and 7 bring the first meteors and the first walls onto the open board of level 1, so they need only
    // differ from it.
    const std::set<std::pair<int, int>> firstObstacles = {{0, 1}, {0, 6}};

    ForEachLevel([&](int level, const Plan& plan) {
        EXPECT_GE(plan.OpenCells().size(), 36U);
        for (int earlier = 0; earlier < level; ++earlier) {
            const std::vector<Plan> views = Plan(earlier).Views();
            const int fewest = std::ranges::min(
                views | std::views::transform([&](const Plan& view) { return plan.Differences(view); }));
            EXPECT_GT(fewest, firstObstacles.contains({earlier, level}) ? 0 : MOST_ALIKE)
                << "looks like level " << earlier + 1;
        }
    });
}

TEST_F(LayoutRules, TheGameLoadsEveryLayoutAsItIsWritten) {
    const std::map<int, board::Rows> written = WrittenLayouts();

    EXPECT_EQ(written.size(), std::size_t{AppRegistry::NUM_LEVELS});
    ForEachLevel([&](int level, const Plan& plan) {
        const auto layout = written.find(level + 1);
        ASSERT_NE(layout, written.end()) << "is not written";
        EXPECT_EQ(plan.Drawing(), layout->second) << "differs from its image: run scripts/assets levels";
    });
}

TEST_F(LayoutRules, TheFirstBoardIsOpenAndObstaclesComeInOneKindAtATime) {
    const std::array debuts = {
        FirstLevelWith([](const LayoutCell& cell) { return cell.HP == 1; }),
        FirstLevelWith([](const LayoutCell& cell) { return !cell.Locked && !cell.Transparent; }),
        FirstLevelWith([](const LayoutCell& cell) { return cell.HP == 2; }),
        FirstLevelWith([](const LayoutCell& cell) { return cell.Transparent; }),
        FirstLevelWith([](const LayoutCell& cell) { return cell.HP == 3; }),
    };

    EXPECT_THAT(debuts, testing::Each(testing::AllOf(testing::Gt(0), testing::Lt(AppRegistry::NUM_LEVELS))));
    EXPECT_EQ(std::ranges::adjacent_find(debuts, std::greater_equal()), debuts.end()) << testing::PrintToString(debuts);
}

TEST_F(LayoutRules, RockLevelsHaveRocksThatStayInReachWhereverTheyFall) {
    ForEachLevel([](int level, const Plan& plan) {
        if (AppRegistry::GAME_MODES[level] != GameMode::SPACE) {
            return;
        }
        EXPECT_FALSE(plan.Rocks().empty());
        EXPECT_THAT(Names(plan.RocksOutOfReach()), testing::IsEmpty());
    });
}

TEST_F(LayoutRules, ARockIsOutOfReachWhenWallsAndRocksThatCannotGoCloseItIn) {
    struct Case {
        std::string name;
        board::Rows rows;
        std::vector<Cell> outOfReach;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a block sealed in by walls", {
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "#########",
            "###121###",
            "###212###",
            "#########",
        }, {{6, 3}, {6, 4}, {6, 5}, {7, 3}, {7, 4}, {7, 5}}},
        {"a block under open rows, which lines clear from the top down", {
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "###111###",
            "###121###",
            "###111###",
            "#########",
        }, {}},
        {"a rock that falls past a wall into a pocket", {
            "....1....",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "#########",
            "####.####",
            "###..####",
        }, {{0, 4}}},
    };
    // clang-format on

    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        board::SetLayout(0, example.rows);
        EXPECT_EQ(Names(Plan(0).RocksOutOfReach()), Names(example.outOfReach));
    }
}

TEST_F(LayoutRules, HeartLevelsHaveRoomForTheirHeartsAboveTheFloor) {
    ForEachLevel([](int level, const Plan& plan) {
        if (AppRegistry::GAME_MODES[level] != GameMode::PUZZLE) {
            return;
        }
        const int hearts = AppRegistry::LEVEL_TARGET[level];
        const std::vector<Cell> row = plan.HeartRow();
        EXPECT_GE(std::ssize(row), hearts);
        if (!plan.IsOpen({row[0].row, CENTER_COLUMN})) {
            // The hearts then go left and right in turn.
            const auto left = std::ranges::count_if(row, [](Cell cell) { return cell.column < CENTER_COLUMN; });
            EXPECT_GE(left, (hearts + 1) / 2);
            EXPECT_GE(std::ssize(row) - left, hearts / 2);
        }
        for (const Cell start : row) {
            EXPECT_GT(plan.WayDown(start).size(), 1U) << Name(start);
        }
    });
}

TEST_F(LayoutRules, TheMeteorTutorialHasPlainCellsForItsMoveAndARockToPointAt) {
    const Plan plan(AppRegistry::METEOR_TUTORIAL_LEVEL);
    const tutorial::PreparedMove& move = tutorial::METEOR_MOVE;

    for (const Cell cell : {move.first, move.second, move.mover, move.Destination()}) {
        EXPECT_TRUE(plan.IsPlain(cell)) << Name(cell);
    }
    EXPECT_TRUE(plan.IsRock(tutorial::METEOR));
}

TEST_F(LayoutRules, TheHeartTutorialHasPlainCellsForItsHeartAndItsMove) {
    const Plan plan(AppRegistry::PUZZLE_TUTORIAL_LEVEL);

    EXPECT_TRUE(plan.IsPlain({plan.HeartRow()[0].row, CENTER_COLUMN}));
    for (const Cell heart : plan.HeartRow()) {
        for (Cell cell{1, heart.column}; cell.row <= 6; ++cell.row) {
            EXPECT_TRUE(plan.IsPlain(cell)) << Name(cell);
        }
    }
}

} // namespace
} // namespace brisel
