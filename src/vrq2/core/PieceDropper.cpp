/*
 * Runs the cascade of falls, with one reusable tween for each piece and a count of the falls still
 * under way. `RemoveMatchedPieces` marks matched colours and sends each column through
 * `DropColumn`, whose falls start in `StartFall` and end in `OnTweenComplete`. The last landing
 * leads to `ContinueCascade`, which either leaves marked pieces for the next sweep or lets
 * `SettleBoard` free the board for the player. `Initialize` and `Stop` must name the same
 * listeners, and both reset the shared state.
 */
#include "vrq2/core/PieceDropper.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/object/DisplayObjectPool.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/Runtime.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/MatchFinder.h"
#include "vrq2/core/MatchManager.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

#include <algorithm>
#include <utility>

namespace brisel {

namespace {

using platform::Runtime;

/// How long a fall takes. It goes by the landing row rather than the distance, so that a column lands from the
/// bottom up.
struct FallTime {
    double baseFrames;
    double framesPerRow;

    // The bottom row counts as one row: a survivor lands there after 10 + 2.5 = 12.5 frames, and
    // in the row above after 15.
    double To(int row) const { return baseFrames + (GameData::CLASSIC_BOARD_ROWS - row) * framesPerRow; }
};

constexpr FallTime SURVIVOR_FALL = {10, 2.5};
constexpr FallTime REFILL_FALL = {8, 4};
constexpr FallTime INITIAL_FALL = {20, 5};

using ColumnCells = FixedList<Cell, GameData::CLASSIC_BOARD_ROWS>;

/// The cells of a column that hold no wall, from the bottom up.
ColumnCells OpenCells(int column) {
    // Empty cells are listed too, as places to fall to. Leaving out only the walls makes pieces
    // pass them and land in the open cells beneath.
    ColumnCells cells;
    for (Cell cell = {GameData::CLASSIC_BOARD_ROWS - 1, column}; cell.IsOnBoard(); --cell.row) {
        const MatchPiece* piece = GameRegistry::PieceGrid[cell];
        if (piece == nullptr || piece->Type != MatchPieceType::BLOCKER) {
            cells.Add(cell);
        }
    }
    return cells;
}

bool IsHeartOnFloor(const MatchPiece* piece) {
    // The floor is the lowest cell without a wall, so a heart resting on walls at the bottom has
    // arrived too. The type is tested first, which spares other pieces the walk down the column.
    return piece->Type == MatchPieceType::PUZZLE && OpenCells(piece->Column)[0] == piece->GetCell();
}

} // namespace

void PieceDropper::Initialize() {
    Runtime::Get().AddEventListener(Runtime::DEACTIVATE, &OnDeactivate);
    Runtime::Get().AddEventListener(Runtime::ACTIVATE, &OnReturnFromBackground);
    Global::StageRef->AddEventListener(GameEvents::GAME_PAUSED, &OnDeactivate);
    Global::StageRef->AddEventListener(GameEvents::GAME_RESUMED, &OnActivate);
    Reset();
}

void PieceDropper::Stop() {
    Runtime::Get().RemoveEventListener(Runtime::DEACTIVATE, &OnDeactivate);
    Runtime::Get().RemoveEventListener(Runtime::ACTIVATE, &OnReturnFromBackground);
    Global::StageRef->RemoveEventListener(GameEvents::GAME_PAUSED, &OnDeactivate);
    Global::StageRef->RemoveEventListener(GameEvents::GAME_RESUMED, &OnActivate);
    Reset();
}

void PieceDropper::Reset() {
    for (auto& [piece, tween] : _tweens) {
        tween.Stop();
    }
    _numTweens = 0;
    _finalDrop = false;
    _breakUps = 0;
    // A level can be left while the falls are held; without this, those of the next level would
    // never move.
    Runtime::Get().Tweens().pauseAll = false;
}

void PieceDropper::ResetStaticState() {
    PieceListener = {};
    Delete();
    _numTweens = 0;
    _finalDrop = false;
    _breakUps = 0;
}

void PieceDropper::OnDeactivate() {
    Runtime::Get().Tweens().pauseAll = true;
}

void PieceDropper::OnActivate() {
    Runtime::Get().Tweens().pauseAll = false;
}

// The return usually opens the pause popup, which holds the falls on. Once the level's end has begun it does not, and
// nothing else would release them.
void PieceDropper::OnReturnFromBackground() {
    Runtime::Get().Tweens().pauseAll = AppRegistry::Popups->Pause().IsActive();
}

void PieceDropper::RemoveMatchedPieces(int count, bool initialFill) {
    for (const MatchRecord& match : std::span(GameRegistry::Matches).first(count)) {
        RemoveAllPiecesInMatch(match);
    }
    // Pieces marked just now still stand in the grid and count as survivors here; only cells that
    // are already null are gaps.
    for (int column = 0; column < GameData::CLASSIC_BOARD_COLUMNS; ++column) {
        DropColumn(column, initialFill);
    }
}

void PieceDropper::RemoveAllPiecesInMatch(const MatchRecord& match) {
    for (MatchPiece* piece : GameUtils::GetPiecesInMatch(match)) {
        // Left-over slots are null, and a piece that belongs to two matches is merely marked
        // twice.
        if (piece != nullptr && IsColor(piece->Type)) {
            piece->Kill();
        }
    }
}

// Packs the column from the bottom up, with `filled` as the index of the next cell to fill. With
// open cells holding A, nothing, B, nothing from below, A stays, B falls to index 1, and new
// pieces go to 2 and 3.
void PieceDropper::DropColumn(int column, bool initialFill) {
    const ColumnCells cells = OpenCells(column);
    std::size_t filled = 0;
    for (const Cell cell : cells) {
        MatchPiece* survivor = GameRegistry::PieceGrid[cell];
        if (survivor == nullptr) {
            continue;
        }
        if (const Cell target = cells[filled++]; target != cell) {
            // The row changes at once, but the grids only on landing, when `EnterGrids` writes the
            // piece into this new cell.
            survivor->Row = target.row;
            StartFall(*survivor, GameUtils::GetCellPosition(target).y, SURVIVOR_FALL.To(target.row));
        }
    }

    for (int placeInStack = 0; filled < cells.size(); ++filled, ++placeInStack) {
        DropNewPiece(cells[filled], placeInStack, initialFill);
    }
}

void PieceDropper::DropNewPiece(Cell cell, int placeInStack, bool initialFill) {
    MatchPiece& piece = GameRegistry::PiecePool->GetObject();
    piece.Row = cell.row;
    piece.Column = cell.column;
    piece.Type = initialFill ? GameRegistry::PieceTypeGrid[cell] : GameUtils::GetRandomColor();
    // Must precede `Initialize`, which gives a rock the picture for its strength; afterwards it
    // would put the weakest look back.
    piece.SetNormalTexture();

    const platform::Point rest = GameUtils::GetCellPosition(cell);
    piece.x = rest.x;
    // New pieces queue above the stage: at a height of 50 the first starts at -50 and the second
    // at -100.
    piece.y = -GameData::PieceHeight * (placeInStack + 1);
    StartFall(piece, rest.y, (initialFill ? INITIAL_FALL : REFILL_FALL).To(cell.row));

    // Walls go in front, so that pieces fall behind them.
    piece.Initialize(piece.Type == MatchPieceType::BLOCKER ? Global::TopDisplayLayerRef : nullptr);
}

void PieceDropper::DropAllPiecesToBottom() {
    _finalDrop = true;
    for (int row = GameData::CLASSIC_BOARD_ROWS - 1; row >= 0; --row) {
        for (int column = 0; column < GameData::CLASSIC_BOARD_COLUMNS; ++column) {
            // Each piece takes as long as in its last fall, which scatters them.
            MatchPiece& piece = *GameRegistry::PieceGrid[row][column];
            // Lower rows end deeper, which keeps a column in order: with pieces 50 high, row 0
            // stops 50 below the stage and row 2 stops 150 below.
            StartFall(piece, Global::StageRef->stageHeight + piece.Height() * (row + 1), TweenOf(piece).Duration());
        }
    }
}

void PieceDropper::StartFall(MatchPiece& piece, double endY, double frames) {
    TweenOf(piece).Start(piece.y, endY, frames);
    // Each fall counted here must be taken off by one landing, or the cascade never goes on.
    ++_numTweens;
}

platform::Tween& PieceDropper::TweenOf(MatchPiece& piece) {
    // Does nothing if the piece already has a tween. The callbacks hold a reference to the piece,
    // so an entry must not outlive it.
    const auto [entry, isNew] = _tweens.try_emplace(
        &piece, platform::QuarticEaseIn, platform::Tween::Unit::FRAMES, [&piece](double y) { piece.y = y; },
        [&piece] { OnTweenComplete(piece); });
    if (isNew) {
        piece.AddListener(platform::TouchEvent::BEGIN, PieceListener);
    }
    return entry->second;
}

void PieceDropper::OnTweenComplete(MatchPiece& piece) {
    if (_finalDrop) {
        piece.RemoveFromDisplayList();
        GameRegistry::PieceGrid[piece.GetCell()] = nullptr;
    } else {
        piece.EnterGrids();
    }

    if (--_numTweens > 0) {
        return;
    }
    // The flag is cleared before the event goes out, so that falls started by a listener count as
    // ordinary ones.
    if (std::exchange(_finalDrop, false)) {
        Global::StageRef->DispatchEvent(GameEvents::FINAL_DROP_COMPLETE);
    } else {
        ContinueCascade();
    }
}

// Whatever is marked here leaves with the board's next sweep, which starts the next falls.
void PieceDropper::ContinueCascade() {
    const int matches = MatchFinder::FindAllMatches();
    Achievements::SetMatchesDuringDrop(Achievements::MatchesDuringDrop() + matches);

    // Called before the branches because it has effects: a heart on the floor is rescued even when
    // there are matches as well.
    const bool rescued = CheckRescuePiece();
    if (matches > 0) {
        MatchManager::ProcessAllMatches(matches);
    } else if (!rescued) {
        SettleBoard();
    }
}

void PieceDropper::SettleBoard() {
    // The limit ends a run of break-ups that brings no move: if it were 3, the fourth stuck board
    // in a row would go to the player as it is.
    if (PotentialMatchFinder::DoPossibleMatchesExist() || _breakUps == GameData::STUCK_BOARD_MAX_BREAK_UPS) {
        _breakUps = 0;
        GameRegistry::GameBusy = false;
        return;
    }

    ++_breakUps;
    ++Achievements::NumStuckBoards;
    MatchManager::DestroyBottomRows();
    Global::StageRef->DispatchEvent(GameEvents::STUCK_BOARD);
}

bool PieceDropper::CheckRescuePiece() {
    const Player& player = *AppRegistry::CurrentPlayer;
    // Finds only the first heart on the floor; another one is left for a later call. Every cell
    // must hold a piece, since the test reads each without a null check.
    const auto* const heart = std::ranges::find_if(GameRegistry::PieceGrid, IsHeartOnFloor);
    if (player.CurrentMode != GameMode::PUZZLE || heart == GameRegistry::PieceGrid.end()) {
        return false;
    }

    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_puzzle_clear);
    (*heart)->Kill();
    Global::StageRef->DispatchEvent(GameEvents::PUZZLE_PIECE_CLEARED);
    ++Achievements::NumPuzzleRingsCollected;
    PrizePopup::IncrementPuzzlePieces();
    // The difference is the time played: 60 - 59.5 = 0.5 earns the achievement, 60 - 58 = 2 does
    // not.
    if (AppRegistry::LEVEL_LENGTH[player.CurrentLevel] - GameRegistry::Clock->TimeRemaining() <= 1) {
        Global::SocialGamingManagerRef->QueueNewAchievement(Achievements::RING_IN_ONE);
    }
    return true;
}

} // namespace brisel
