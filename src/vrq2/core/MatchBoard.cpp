/*
 * Runs a level on the board from its setup to its removal, and drives it frame by frame. Update
 * picks the work by GameRegistry::GameState: a heart level begins with ZOOMING, then goes on to
 * HELP or PLAYING, and SCORING counts the bonus. The piece grid, the state and the GameBusy flag
 * live in GameRegistry and are shared with the dealing, help and dropping code. GameBusy holds
 * back the goal check, the hint and the start of the zoom.
 */
#include "vrq2/core/MatchBoard.h"

#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/PieceDropper.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/events/GameEvents.h"

#include <cmath>
#include <utility>

namespace brisel {

namespace {

constexpr int PIECE_POOL_GROWTH = 2;
constexpr int INITIAL_MATCH_RECORDS = 15;
/// Any time but 0 keeps the sweep from coming again; the first new piece then sets the real delay.
constexpr double REMOVAL_TIMER_AT_REST = 0.5;

} // namespace

MatchBoard::MatchBoard() : _piecePool(ALL_CELLS.size(), PIECE_POOL_GROWTH) {
    PuzzleModeBoards::Initialize();

    _gameArea.ApplyTexture(GameAssetStore::game_board_gameArea);
    // The cell size comes from the texture's size, so the texture must be applied first. It is
    // rounded up to whole pixels: a share of 62.5 becomes 63.
    GameData::PieceWidth = std::ceil(_gameArea.Width() / GameData::CLASSIC_BOARD_COLUMNS);
    GameData::PieceHeight = std::ceil(_gameArea.Height() / GameData::CLASSIC_BOARD_ROWS);

    // These are plain pointers to members of this board, valid only as long as it lives; the
    // destructor clears them.
    GameRegistry::GameArea = &_gameArea;
    GameRegistry::GameBoardBackground = &_background;
    GameRegistry::PiecePool = &_piecePool;
    GameRegistry::Matches.assign(INITIAL_MATCH_RECORDS, {});
    PieceDropper::PieceListener = {this, &MatchBoard::OnPieceTouchBegin};

    _hintTimer.SetUpParameters(GameData::HINT_DELAY);
    _bonusDelayTimer.SetUpParameters(GameData::BONUS_COUNT_START_DELAY);
    _helpBitmap.touchable = false;
}

MatchBoard::~MatchBoard() {
    PieceDropper::Delete();
    GameRegistry::GameArea = GameRegistry::GameBoardBackground = nullptr;
    GameRegistry::PiecePool = nullptr;
    GameRegistry::PieceGrid = {};
}

void MatchBoard::SetDependentSettings() {
    _background.ApplyTexture(GameAssetStore::game_board_background);
    // Positions are fractions of the stage: a frame 0.9 wide starts at 0.5 - 0.45 = 0.05.
    _background.SetPosition(0.5 - _background.RHalfWidth(), GameData::GameAreaYMidpoint() - _background.RHalfHeight());
}

void MatchBoard::AddToDisplayList() {
    _level = static_cast<int>(AppRegistry::CurrentPlayer->CurrentLevel);
    _mode = AppRegistry::CurrentPlayer->CurrentMode;
    _totalSwapsMade = 0;
    Achievements::ResetAchievementStates();
    PieceDropper::Initialize();

    platform::Stage& stage = *Global::StageRef;
    stage.AddEventListener(GameEvents::POWER_UP_USED, {this, &MatchBoard::OnPowerUpUsed});
    // Hearts and rocks have separate events, but both handlers raise the same counter, which
    // GoalReached reads.
    if (_mode == GameMode::PUZZLE) {
        stage.AddEventListener(GameEvents::PUZZLE_PIECE_CLEARED, {this, &MatchBoard::OnPuzzlePieceCleared});
        stage.AddEventListener(GameEvents::LOAD_NEXT_PUZZLE_LEVEL, &OnLoadNextPuzzleLevel);
    } else if (_mode == GameMode::SPACE) {
        stage.AddEventListener(GameEvents::LOCKED_PIECE_CLEARED, {this, &MatchBoard::onLockedPieceCleared});
    }
}

void MatchBoard::InstantiateNewBoard() {
    PlaceGameArea();
    GameRegistry::PieceGrid = {};
    _puzzlePiecesCleared = 0;
    // Dealing also sets the heart cells and the number of pieces to clear, which the steps below
    // rely on.
    const bool fallbackBoard = !DealBoard();

    EnterFirstState();
    // This must follow EnterFirstState, which sets the game state: QueueHelp may replace PLAYING
    // with HELP, and the other order would lose that.
    QueueHelp(ChooseHelp(fallbackBoard));
    GameRegistry::Clock->SetTimeRemaining(AppRegistry::LEVEL_LENGTH[_level]);
}

void MatchBoard::PlaceGameArea() {
    // The cells are centred between the clock's lower edge and the frame's: with these at 0.2 and
    // 0.9, the centre is 0.55.
    const double centerY = (_background.RBottom() + GameRegistry::Clock->RBottom()) * 0.5;
    _gameArea.SetPosition(_background.RCenterX() - _gameArea.RHalfWidth(), centerY - _gameArea.RHalfHeight());
    // Half a pixel would blur every piece.
    _gameArea.x = std::round(_gameArea.x);
    _gameArea.y = std::round(_gameArea.y);
}

void MatchBoard::EnterFirstState() {
    GameRegistry::GameBusy = true;
    // Only a heart level has heart cells, so the other modes skip the zoom.
    GameRegistry::GameState = _puzzleCells.empty() ? GameStates::PLAYING : GameStates::ZOOMING;
    RestartHint();

    _zoomStarted = false;
    _zoomingPuzzlePieces.SetUp(_puzzleCells);
    _zoomingPuzzlePieces.AddToDisplayList();
}

void MatchBoard::DropPieces() {
    if (!AppRegistry::ShowPreview) {
        PieceDropper::RemoveMatchedPieces(0, true);
    }
}

void MatchBoard::RemoveFromDisplayList() {
    platform::Stage& stage = *Global::StageRef;
    // The same listeners are removed in every mode, including those that AddToDisplayList added
    // for one mode only.
    stage.RemoveEventListener(GameEvents::POWER_UP_USED, {this, &MatchBoard::OnPowerUpUsed});
    stage.RemoveEventListener(GameEvents::PUZZLE_PIECE_CLEARED, {this, &MatchBoard::OnPuzzlePieceCleared});
    stage.RemoveEventListener(GameEvents::LOAD_NEXT_PUZZLE_LEVEL, &OnLoadNextPuzzleLevel);
    stage.RemoveEventListener(GameEvents::LOCKED_PIECE_CLEARED, {this, &MatchBoard::onLockedPieceCleared});
    stage.RemoveEventListener(GameEvents::FINAL_DROP_COMPLETE, {this, &MatchBoard::OnPieceFinalDropComplete});

    PieceDropper::Stop();
    ReleasePiece();
    StopBonusSound();
    // Besides hiding the picture, this lifts the screen restriction and sets the game state to
    // PLAYING, whatever it was.
    EndHelp();
    _piecesSwapping = false;
    // The hint is just forgotten, without restoring the piece's look, because the whole pool is
    // taken off the display below.
    _hintPiece = nullptr;

    AppRegistry::PowerUpContainerRef->RemovePowerUps();
    _zoomingPuzzlePieces.RemoveFromDisplayList();
    _piecePool.RemoveFromDisplayListAllObjects();
    GameRegistry::PieceGrid = {};
    GameRegistry::GameBusy = false;
}

void MatchBoard::Update() {
    switch (GameRegistry::GameState) {
    case GameStates::ZOOMING:
        PuzzlePieceZooming();
        break;
    case GameStates::HELP:
        // Help goes first, so if it ends here, GameUpdate already sees the PLAYING state in the
        // same frame.
        HelpUpdate();
        GameUpdate();
        break;
    case GameStates::PLAYING:
        GameUpdate();
        break;
    case GameStates::SCORING:
        ScoringUpdate();
        break;
    }
}

void MatchBoard::PuzzlePieceZooming() {
    if (!_zoomStarted && GameRegistry::GameBusy) {
        // The hearts wait until the pieces rest. On the fallback board those have a line to clear first.
        UpdateRemoval();
        return;
    }

    // The zoom itself marks the board busy. Without this flag the next frame would take that for
    // pieces still falling and go back to waiting.
    _zoomStarted = true;
    GameRegistry::GameBusy = true;
    if (_zoomingPuzzlePieces.DoneScaling()) {
        PlaceHearts();
    } else {
        _zoomingPuzzlePieces.ScaleDown();
    }
}

void MatchBoard::PlaceHearts() {
    for (const Cell cell : _puzzleCells) {
        // A heart takes over the coloured piece already resting in its cell, so that cell must not
        // be empty.
        MatchPiece& heart = *GameRegistry::PieceGrid[cell];
        heart.Type = MatchPieceType::PUZZLE;
        heart.SetNormalTexture();
        heart.EnterGrids();
    }
    _zoomingPuzzlePieces.RemoveFromDisplayList();
    // QueueHelp leaves the state alone on heart levels, so a help chosen at the start gets its
    // turn here.
    GameRegistry::GameState = _pendingHelp == Help::NONE ? GameStates::PLAYING : GameStates::HELP;
    // A dealt board has a move clear of the hearts, but on the fallback board they may have taken the last one.
    PieceDropper::SettleBoard();
}

void MatchBoard::GameUpdate() {
    // The goal may be reached while the board is busy, but the win waits until it is not.
    if (!GameRegistry::GameBusy && GoalReached()) {
        WinLevel();
    }
    if (!CanSwap()) {
        ReleasePiece();
    }
    UpdateHint();
    UpdateRemoval();
    UpdateSwap();
}

bool MatchBoard::GoalReached() const {
    if (_mode == GameMode::CLASSIC) {
        // Compares the plain numeric values even if one type is signed and the other unsigned; an
        // ordinary comparison could turn a negative number into a huge one.
        return std::cmp_greater_equal(AppRegistry::CurrentPlayer->LevelScore, AppRegistry::LEVEL_TARGET[_level]);
    }
    // Hearts and rocks share this test. With none to clear, it holds from the start.
    return _puzzlePiecesCleared >= _numPuzzlePieces;
}

void MatchBoard::UpdateRemoval() {
    MatchPiece::RemovalTimer.Update();
    if (MatchPiece::RemovalTimer.TimeRemaining() > 0) {
        return;
    }

    MatchPiece::RemovalTimer.Reset(REMOVAL_TIMER_AT_REST);
    for (MatchPiece*& piece : GameRegistry::PieceGrid) {
        if (piece != nullptr && piece->ToBeRemoved()) {
            // `piece` refers to the grid's own entry, so the exchange empties the cell while still
            // handing over the pointer. All marked cells are emptied before PieceDropper is
            // called.
            std::exchange(piece, nullptr)->RemoveFromDisplayList();
        }
    }
    PieceDropper::RemoveMatchedPieces(0);
}

void MatchBoard::UpdateHint() {
    // Returning before the timer's update means that only frames with a resting board in normal
    // play count towards the hint delay. It also keeps a shown hint from being chosen again.
    if (GameRegistry::GameBusy || GameRegistry::GameState != GameStates::PLAYING || _hintPiece != nullptr) {
        return;
    }

    _hintTimer.Update();
    // A board on which the stuck-board remedy gave up has no move to hint at.
    MatchPiece* movable = GameRegistry::PieceGrid[PotentialMatchFinder::HintIndex()];
    // The found cell may be empty or hold something other than a colour, so the piece is checked
    // as well as the move.
    if (_hintTimer.Complete && PotentialMatchFinder::MoveFound() && movable != nullptr && IsColor(movable->Type)) {
        _hintPiece = movable;
        _hintPiece->SetHintTexture();
    }
}

void MatchBoard::RestartHint() {
    if (_hintPiece != nullptr) {
        // The pointer is cleared as the look is restored, which lets UpdateHint choose a piece
        // again once the new delay has run out.
        std::exchange(_hintPiece, nullptr)->SetNormalTexture();
    }
    _hintTimer.Reset(GameData::HINT_DELAY);
    _hintTimer.Start();
}

void MatchBoard::OnPowerUpUsed() {
    RestartHint();
    if (HelpBitmapActive()) {
        // Called without a touch, this ends any help outright, even the swap help, which a touch
        // on its piece would only rid of the arrow.
        AttemptHelpRemoval();
    }
    AppRegistry::PowerUpContainerRef->UpdatePowerUpButtons();
}

void MatchBoard::OnPuzzlePieceCleared() {
    ++_puzzlePiecesCleared;
}

void MatchBoard::onLockedPieceCleared() {
    ++_puzzlePiecesCleared;
    ++Achievements::NumRocksDestroyed;
}

} // namespace brisel
