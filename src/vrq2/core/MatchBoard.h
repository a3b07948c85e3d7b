#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/object/DisplayObjectPool.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/core/ZoomingPuzzlePieces.h"
#include "vrq2/enum/GameMode.h"

namespace brisel {

/// The board of a level: it deals the starting pieces, takes the player's swaps, shows the hint and the tutorials,
/// and counts the bonus once the goal is reached. One board serves every level of a run.
///
/// A level starts with `SetDependentSettings`, `AddToDisplayList`, `InstantiateNewBoard` and `DropPieces`, in that
/// order, and is left with `RemoveFromDisplayList`.
class MatchBoard : public platform::Tracked {
public:
    MatchBoard();
    ~MatchBoard();

    /// Places the frame, against which the HUD and the clock are laid out.
    void SetDependentSettings();
    /// Resets what is counted for each level. The pieces show themselves as they fall in.
    void AddToDisplayList();
    /// Deals the level's type grid. The clock must be in place, since the cells are centred below it.
    void InstantiateNewBoard();
    /// Lets the dealt pieces fall in.
    static void DropPieces();

    void Update();

    /// Ends whatever the board is doing, at any moment.
    void RemoveFromDisplayList();
    void Delete() {}

    /// The level's hearts or rocks, and how many of them have been rescued or destroyed.
    int NumPuzzlePieces() const { return _numPuzzlePieces; }
    int PuzzlePiecesCleared() const { return _puzzlePiecesCleared; }
    bool GoalReached() const;

    bool HelpBitmapActive() const { return _helpBitmap.IsActive; }
    /// Two pieces are sliding. In a bounce they do so without the board being busy.
    bool PiecesSwapping() const { return _piecesSwapping; }
    /// The hearts are still to come onto the board, which takes no move or power-up until they are in.
    static bool HeartsDue();
    /// The attempts that dealing this level's board took.
    int BoardResetCount() const { return _boardResetCount; }

private:
    enum class Help { NONE, SWAP, METEOR, PUZZLE, POWERUP, MOVE };

    // MatchBoard.cpp: the life cycle and the turn loop
    void PlaceGameArea();
    void EnterFirstState();
    void PuzzlePieceZooming();
    void PlaceHearts();
    void GameUpdate();
    static void UpdateRemoval();
    void UpdateHint();
    void RestartHint();
    void OnPowerUpUsed();
    void OnPuzzlePieceCleared();
    void onLockedPieceCleared();
    static void OnLoadNextPuzzleLevel() {}

    // MatchBoardGeneration.cpp
    /// False when it had to fall back on the fixed board.
    bool DealBoard();
    static void GenerateBoard();
    void RigBoard() const;
    bool BoardGenerationComplete() const;

    // MatchBoardInput.cpp
    void OnPieceTouchBegin(platform::TouchEvent& touch);
    void OnGlobalTouchMove(platform::TouchEvent& touch);
    void OnGlobalTouchEnd() { ReleasePiece(); }
    void OnPieceTouchEnd() { ReleasePiece(); }
    bool CanSwap() const;
    void HoldPiece(MatchPiece& piece);
    void ReleasePiece();
    void AttemptSwap(MatchPiece& touched, MatchPiece& neighbour);
    void OnValidSwap();
    void UpdateSwap();

    // MatchBoardHelp.cpp
    Help ChooseHelp(bool fallbackBoard) const;
    void QueueHelp(Help help);
    void HelpUpdate();
    void SetUpPendingHelp();
    void SetUpSwapHelp();
    void SetUpMeteorHelp();
    void SetUpPuzzleHelp();
    void SetUpPowerupHelp();
    void SetUpMoveHelp();
    void ShowHelp(std::string_view picture, platform::Container* layer);
    /// Hangs the picture below the centre of a piece, by `gap` cells.
    void PointHelpAt(Cell cell, double gap);
    void MoveSwapArrow();
    void PlaceSwapArrow(double distance);
    void EndHelp();
    void AttemptHelpRemoval(const platform::TouchEvent* touch = nullptr);

    // MatchBoardScoring.cpp
    void WinLevel();
    void OnPieceFinalDropComplete();
    void ScoringUpdate();
    void MakeBonusTick();
    void StopBonusSound();
    void WaitForBonus(double seconds);

    MobileBitmap _background;
    MobileBitmap _gameArea;
    DisplayObjectPool<MatchPiece> _piecePool;

    /// Those of the level on the board. The player's record moves on to the next level before this one is left.
    int _level = 0;
    GameMode _mode = GameMode::CLASSIC;
    int _boardResetCount = 0;
    int _numPuzzlePieces = 0;
    int _puzzlePiecesCleared = 0;
    HeartCells _puzzleCells;
    ZoomingPuzzlePieces _zoomingPuzzlePieces;
    bool _zoomStarted = false;

    MatchPiece* _curPieceTouched = nullptr;
    /// Indexed by `PieceNeighbour`; null where the held piece cannot go.
    std::array<MatchPiece*, NEIGHBOUR_STEPS.size()> _validNeighbours{};
    bool _piecesSwapping = false;
    int _totalSwapsMade = 0;

    StopWatch _hintTimer;
    /// The piece that shows the hint look, if any.
    MatchPiece* _hintPiece = nullptr;

    MobileBitmap _helpBitmap;
    /// Chosen at the level's start, and waiting for the board to rest.
    Help _pendingHelp = Help::NONE;
    bool _swapHelpRunning = false;
    /// In pixels.
    double _helpBitmapDistanceTravelled = 0;
    /// A swap has been resolved since the move help was chosen.
    bool _moveHelpDelayDone = false;
    /// Never cleared: the move help shows once in a run.
    bool _moveHelpDone = false;

    StopWatch _bonusDelayTimer;
    /// The seconds or moves that were left when the level was won.
    double _bonusTotal = 0;
    int _bonusTicksMade = 0;
    /// Where the count sends its particles, in fractions of the stage.
    Vector2 _bonusTarget;
    /// From the first tick until the end delay.
    bool _bonusSoundPlaying = false;
};

} // namespace brisel
