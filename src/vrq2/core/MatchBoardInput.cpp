// Holding a piece, dragging it onto a neighbour, and the swap that follows.

#include "vrq2/core/MatchBoard.h"

#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/MatchFinder.h"
#include "vrq2/core/MatchManager.h"
#include "vrq2/core/SwapChecker.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>
#include <utility>

namespace brisel {

namespace {

using platform::TouchEvent;

/// The valid swaps within one score level that earn `Achievements::QUICKDRAW`.
constexpr int QUICKDRAW_SWAPS = 100;

// An off-board cell, an empty one and a piece that may not be swapped all yield null. The board
// test has to come first, because the grid is indexed with the cell right after it.
MatchPiece* SwappablePieceAt(Cell cell) {
    MatchPiece* piece = cell.IsOnBoard() ? GameRegistry::PieceGrid[cell] : nullptr;
    return piece != nullptr && IsSwappable(piece->Type) ? piece : nullptr;
}

// In a level limited by moves the clock holds the moves left, so a move costs one unit there.
// Power-up cooldowns advance by one with it.
void SpendMove() {
    GameRegistry::Clock->SetTimeRemaining(GameRegistry::Clock->TimeRemaining() - 1);
    for (int i = 0; i < PowerUps::NUM_POWERUPS; ++i) {
        AppRegistry::PowerUpContainerRef->GetPowerupButton(i)->DecrementCooldown();
    }
}

} // namespace

// Asked when a touch begins and again on each drag step, so a hold taken on an idle board ends at
// the next drag step after the board becomes busy or the game is paused.
bool MatchBoard::CanSwap() const {
    return !GameRegistry::GameBusy && !AppRegistry::GamePaused && !_piecesSwapping && !HeartsDue();
}

// Between the first fill's rest and the hearts' zoom the board is idle, for a frame, or for as long as the game is
// away in the background. Nothing may start then: the zoom waits for the board to rest, and would wait for good.
bool MatchBoard::HeartsDue() {
    return GameRegistry::GameState == GameStates::ZOOMING;
}

void MatchBoard::OnPieceTouchBegin(TouchEvent& touch) {
    auto& piece = static_cast<MatchPiece&>(*touch.currentTarget);
    // One piece is held at a time: a second finger is ignored until ReleasePiece has cleared the
    // first.
    if (_curPieceTouched != nullptr || !CanSwap() || !IsSwappable(piece.Type)) {
        return;
    }

    if (HelpBitmapActive()) {
        AttemptHelpRemoval(&touch);
    }
    RestartHint();
    HoldPiece(piece);
}

void MatchBoard::HoldPiece(MatchPiece& piece) {
    _curPieceTouched = &piece;
    // The neighbours are looked up once, at the touch, and not again during the drag.
    // OnGlobalTouchMove drops the hold when CanSwap fails, before it reads them. Border pieces get
    // null entries.
    std::ranges::transform(NEIGHBOUR_STEPS, _validNeighbours.begin(),
                           [&piece](Cell step) { return SwappablePieceAt(piece.GetCell() + step); });

    piece.AddEventListener(TouchEvent::END, {this, &MatchBoard::OnPieceTouchEnd});
    Global::StageRef->AddEventListener(TouchEvent::MOVE, {this, &MatchBoard::OnGlobalTouchMove});
    Global::StageRef->AddEventListener(TouchEvent::END, {this, &MatchBoard::OnGlobalTouchEnd});
}

// Clears the field before anything else, so a second call finds null and does nothing. The
// listeners removed here must mirror those that HoldPiece adds.
void MatchBoard::ReleasePiece() {
    MatchPiece* piece = std::exchange(_curPieceTouched, nullptr);
    if (piece == nullptr) {
        return;
    }

    piece->RemoveEventListener(TouchEvent::END, {this, &MatchBoard::OnPieceTouchEnd});
    Global::StageRef->RemoveEventListener(TouchEvent::MOVE, {this, &MatchBoard::OnGlobalTouchMove});
    Global::StageRef->RemoveEventListener(TouchEvent::END, {this, &MatchBoard::OnGlobalTouchEnd});
}

void MatchBoard::OnGlobalTouchMove(TouchEvent& touch) {
    // With nothing left on the clock a drag has no effect, but the piece stays held.
    if (GameRegistry::Clock->TimeRemaining() <= 0) {
        return;
    }
    if (!CanSwap() || !_gameArea.HitTestPoint(touch.stage)) {
        ReleasePiece();
        return;
    }

    for (MatchPiece* neighbour : _validNeighbours) {
        if (neighbour != nullptr && neighbour->HitTestPoint(touch.stage)) {
            // The swap must come before the release, which sets _curPieceTouched to null. The
            // return matters as well: another hit in this loop would dereference that null.
            AttemptSwap(*_curPieceTouched, *neighbour);
            ReleasePiece();
            return;
        }
    }
}

void MatchBoard::AttemptSwap(MatchPiece& touched, MatchPiece& neighbour) {
    const bool sameRow = touched.Row == neighbour.Row;
    // Signed distance from the touched piece to its neighbour. With x at 100 and 160 it is 60, so
    // the touched piece travels 60 and the neighbour -60, and they trade places.
    const double delta = sameRow ? neighbour.x - touched.x : neighbour.y - touched.y;
    const bool valid = SwapChecker::IsSwapValid(delta, touched, neighbour);

    // Set for refused swaps too, since those pieces also move. CanSwap stays false until
    // UpdateSwap finds no piece still swapping.
    _piecesSwapping = true;
    touched.SwapBack = neighbour.SwapBack = !valid;
    // One of the two pieces carries the request to search for matches, and only after a valid
    // swap; a refused one ends without a search.
    touched.ShouldTriggerFindMatches = valid;
    neighbour.ShouldTriggerFindMatches = false;
    const auto beginSwap = sameRow ? &MatchPiece::BeginHorizontalSwap : &MatchPiece::BeginVerticalSwap;
    (touched.*beginSwap)(delta);
    (neighbour.*beginSwap)(-delta);

    // A refused swap leaves the grids alone, costs no move and does not count towards the
    // achievement.
    if (valid) {
        touched.EnterGrids();
        neighbour.EnterGrids();
        OnValidSwap();
    }
}

void MatchBoard::OnValidSwap() {
    Achievements::SetMatchesDuringDrop(-1);
    // The counter advances in classic mode only, because && stops before the increment elsewhere.
    // The hundredth swap is the first to pass.
    if (_mode == GameMode::CLASSIC && ++_totalSwapsMade >= QUICKDRAW_SWAPS) {
        Global::SocialGamingManagerRef->QueueNewAchievement(Achievements::QUICKDRAW);
    }
    if (_hintPiece != nullptr) {
        RestartHint();
    }
    // Set while the pieces still move, so that no new swap can start in the gap between their
    // coming to rest and the matches being resolved.
    GameRegistry::GameBusy = true;
    if (GameRegistry::TimerMode == TimerModes::MOVES) {
        SpendMove();
    }
}

// Both pieces take their step before any match is resolved, so that its effects find them in their cells.
void MatchBoard::UpdateSwap() {
    if (!_piecesSwapping) {
        return;
    }

    bool findMatches = false;
    // Assumes that everything has come to rest; any active piece still swapping after its step
    // sets the flag again.
    _piecesSwapping = false;
    for (const auto& piece : _piecePool.ObjectVector()) {
        if (!piece->IsActive) {
            continue;
        }
        piece->Swap();
        if (piece->IsSwapping()) {
            _piecesSwapping = true;
        } else if (std::exchange(piece->ShouldTriggerFindMatches, false)) {
            findMatches = true;
        }
    }

    if (findMatches) {
        // The finder writes its records to the front of GameRegistry::Matches and returns their
        // number, which tells the manager how far to read.
        MatchManager::ProcessAllMatches(MatchFinder::FindAllMatches());
        _moveHelpDelayDone = true;
    }
}

} // namespace brisel
