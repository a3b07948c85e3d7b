// The rules that every layout in art/levels must keep, checked on the images that the game loads.

#include "appstructure/repositories/AppRegistry.h"
#include "support/Menus.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/data/TutorialCells.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brisel {
namespace {

constexpr int CENTER_COLUMN = GameData::CLASSIC_BOARD_COLUMNS / 2;

/// One level's layout, by cell.
class Plan {
public:
    explicit Plan(int level) {
        for (const LayoutCell& record : PuzzleModeBoards::Boards().at(level)) {
            (record.Locked ? _rocks : _walls)[record.GetCell()] = true;
        }
    }

    bool IsOpen(Cell cell) const { return cell.IsOnBoard() && !_walls[cell]; }
    bool IsRock(Cell cell) const { return _rocks[cell]; }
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

    /// Whether there is room for a line of three that passes beside a rock in this cell.
    bool IsInReach(Cell rock) const {
        const auto isFree = [&](Cell cell) { return IsOpen(cell) && cell != rock; };
        for (const Cell side : NEIGHBOUR_STEPS) {
            const Cell beside = rock + side;
            for (const Cell step : NEIGHBOUR_STEPS) {
                if (isFree(beside) && isFree(beside + step) && (isFree(beside + step * 2) || isFree(beside - step))) {
                    return true;
                }
            }
        }
        return false;
    }

    bool operator==(const Plan&) const = default;

private:
    static std::vector<Cell> Select(const std::function<bool(Cell)>& isWanted) {
        std::vector<Cell> cells;
        std::ranges::copy_if(ALL_CELLS, std::back_inserter(cells), isWanted);
        return cells;
    }

    Grid<bool> _walls;
    Grid<bool> _rocks;
};

std::string Name(Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column);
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

TEST_F(LayoutRules, EveryLayoutHasRoomToPlayAndIsUnlikeTheOthers) {
    ForEachLevel([](int level, const Plan& plan) {
        EXPECT_GE(plan.OpenCells().size(), 36U);
        for (int earlier = 0; earlier < level; ++earlier) {
            EXPECT_FALSE(plan == Plan(earlier)) << "repeats level " << earlier + 1;
        }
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
        for (const Cell rock : plan.Rocks()) {
            for (const Cell rest : plan.WayDown(rock)) {
                EXPECT_TRUE(plan.IsInReach(rest)) << Name(rest);
            }
        }
    });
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
