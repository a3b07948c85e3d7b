/*
 * Checks the outlines drawn around walls from the pictures on the screen. For each tile found
 * there, the test works out which cell it covers and which neighbours are walls, and compares that
 * with the open sides of its picture. A tile may be turned, so sides are named in the unturned
 * picture and carried over by the tile's own transform.
 */
#include "vrq2/GameStateFixture.h"

#include "vrq2/core/GameUtils.h"

#include <set>

namespace brisel {
namespace {

/// On this screen the cells are not square, so a turned tile has to be scaled the other way round.
class WallOutlines : public GameStateFixture {
protected:
    WallOutlines() : GameStateFixture({.size = {768, 1024}}) {}

    // Rounds down, so a point left of or above the game area gives -1. Plain truncation would give
    // 0 and take it for a cell on the board.
    static Cell CellAt(platform::Point point) {
        return {static_cast<int>(std::floor((point.y - GameRegistry::GameArea->y) / GameData::PieceHeight)),
                static_cast<int>(std::floor((point.x - GameRegistry::GameArea->x) / GameData::PieceWidth))};
    }

    /// Whether a wall lies next to a tile, on a side that is named as in the unturned picture.
    static bool FacesWall(const platform::Image& tile, char side) {
        // The letters must stand in the order of NEIGHBOUR_STEPS. An unknown side makes at()
        // throw.
        const Cell step = NEIGHBOUR_STEPS.at(std::string_view("LRTB").find(side));
        const platform::Rect own = tile.LocalBounds();
        // The step to the neighbour is taken before the transform. On a tile turned a quarter
        // clockwise, T therefore ends up in the cell to its right.
        const Cell cell = CellAt(tile.Transform().Apply(
            platform::Point{own.Center().x + step.column * own.width, own.Center().y + step.row * own.height}));
        return cell.IsOnBoard() && GameRegistry::PieceTypeGrid[cell] == MatchPieceType::BLOCKER;
    }

    static void ExpectOnItsCell(const platform::Image& tile) {
        const platform::Point corner = GameUtils::GetCellPosition(CellAt(tile.Bounds().Center()));
        EXPECT_EQ(platform::PixelRect::Nearest(tile.Bounds()),
                  platform::PixelRect::Nearest({corner.x, corner.y, GameData::PieceWidth, GameData::PieceHeight}));
    }
};

TEST_F(WallOutlines, EveryTileCoversItsCellAndIsOpenExactlyTowardsOtherWalls) {
    // Both # and - are walls here. The block gives nine sets of neighbours, the column and the row
    // of three give three each, and the lone wall gives the empty set: 16, as many as four sides
    // allow.
    board::SetLayout(MOVES_LEVEL, {"#1...###.", //
                                   "..-..#-#.", //
                                   "..#..###.", //
                                   "..#......", //
                                   ".........", //
                                   ".........", //
                                   ".........", //
                                   ".........", //
                                   "......#-#"});
    Play(MOVES_LEVEL);
    const std::pair<std::string_view, std::string_view> openSides[] = {
        {GameAssetStore::outline_four, ""},   {GameAssetStore::outline_three, "T"},
        {GameAssetStore::outline_two, "TR"},  {GameAssetStore::outline_line, "LR"},
        {GameAssetStore::outline_one, "LTR"}, {GameAssetStore::outline_blank, "LTRB"}};

    std::set<std::pair<std::string_view, double>> looks;
    for (const auto& [picture, open] : openSides) {
        for (const platform::Image* tile : game.Pictures(picture)) {
            // Fails if a picture appears twice with the same rotation.
            EXPECT_TRUE(looks.emplace(picture, tile->rotation).second);
            ExpectOnItsCell(*tile);
            for (const char side : std::string_view("LTRB")) {
                EXPECT_EQ(FacesWall(*tile, side), open.find(side) != open.npos) << picture << ' ' << tile->rotation;
            }
        }
    }
    EXPECT_EQ(looks.size(), 16) << "the layout has each set of neighbours once";
}

} // namespace
} // namespace brisel
