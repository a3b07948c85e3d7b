// The tutorials. Each is chosen at the start of a level, shown once the board rests, and ended by what it teaches.

#include "vrq2/core/MatchBoard.h"

#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/TutorialCells.h"
#include "vrq2/events/GameEvents.h"

#include <cmath>
#include <utility>

namespace brisel {

namespace {

/// The power-up that its tutorial hands out and points at.
constexpr std::string_view TUTORIAL_POWER_UP = PowerUps::POWERUP_THREE;

/// How far down its piece the swap arrow starts, in cells.
constexpr double SWAP_ARROW_START = 0.725;
/// How far below the heart's centre its help starts, in cells.
constexpr double PUZZLE_HELP_GAP = 0.1;
/// How far above its button's centre the power-up help starts, in heights of the picture.
constexpr double POWERUP_HELP_RISE = 1.2;

void GrantTutorialPowerUp() {
    Player& player = *AppRegistry::CurrentPlayer;
    ++player.PowerUpCounts[TUTORIAL_POWER_UP];
    player.SaveCurrentPowerUpCounts();
    AppRegistry::PowerUpContainerRef->RefreshPowerUpCounts();
}

} // namespace

MatchBoard::Help MatchBoard::ChooseHelp(bool fallbackBoard) const {
    if (_mode == GameMode::SPACE) {
        return GameRegistry::SpacePlayed ? Help::NONE : Help::METEOR;
    }
    if (_mode == GameMode::PUZZLE) {
        if (!GameRegistry::PuzzlePlayed) {
            return Help::PUZZLE;
        }
        const bool due = _level == AppRegistry::POWERUP_TUTORIAL_LEVEL && !GameRegistry::PowerupHelpPlayed;
        return due ? Help::POWERUP : Help::NONE;
    }
    if (!GameRegistry::ClassicPlayed) {
        // The fallback board lacks the one move that the swap help waits for.
        return fallbackBoard ? Help::NONE : Help::SWAP;
    }
    const bool due = _level == AppRegistry::MOVE_TUTORIAL_LEVEL && !GameRegistry::MoveModePlayed && !_moveHelpDone;
    return due ? Help::MOVE : Help::NONE;
}

void MatchBoard::QueueHelp(Help help) {
    _pendingHelp = help;
    _moveHelpDelayDone = false;
    if (help == Help::POWERUP) {
        GrantTutorialPowerUp();
    }
    // A heart level zooms first.
    if (help != Help::NONE && _mode != GameMode::PUZZLE) {
        GameRegistry::GameState = GameStates::HELP;
    }
}

void MatchBoard::HelpUpdate() {
    if (GameRegistry::GameBusy) {
        if (_swapHelpRunning) {
            EndHelp();
        }
    } else if (_swapHelpRunning) {
        MoveSwapArrow();
    } else if (_pendingHelp != Help::MOVE || _moveHelpDelayDone) {
        SetUpPendingHelp();
    }
}

void MatchBoard::SetUpPendingHelp() {
    switch (std::exchange(_pendingHelp, Help::NONE)) {
    case Help::SWAP:
        return SetUpSwapHelp();
    case Help::METEOR:
        return SetUpMeteorHelp();
    case Help::PUZZLE:
        return SetUpPuzzleHelp();
    case Help::POWERUP:
        return SetUpPowerupHelp();
    case Help::MOVE:
        return SetUpMoveHelp();
    case Help::NONE:
        return;
    }
}

/// Touches can reach the board before its update has put the help up, and a move made then may take the help's own
/// away; a window around cells without it would hold the player for good. Who has found a move alone needs no help.
void MatchBoard::SetUpSwapHelp() {
    const tutorial::PreparedMove& move = tutorial::SWAP_MOVE;
    const Cell down = StepOf(MatchDirection::DOWN);
    if (!IsSwappable(GameRegistry::PieceTypeGrid[move.Destination()]) ||
        !MoveMakesLine(GameRegistry::PieceTypeGrid, move.mover, down)) {
        EndHelp();
        return;
    }
    const platform::Point topLeft = GameUtils::GetCellPosition({move.mover.row, move.first.column});
    const platform::Point bottomRight = GameUtils::GetCellPosition(move.Destination() + Cell{1, 1});
    GameRegistry::Effects->RestrictScreen(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);

    ShowHelp(GameAssetStore::game_swap_help, Global::TopDisplayLayerRef);
    PlaceSwapArrow(0);
    _swapHelpRunning = true;
}

void MatchBoard::MoveSwapArrow() {
    const double stageHeight = Global::StageRef->stageHeight;
    const double distance = _helpBitmapDistanceTravelled + GameData::HELP_ARROW_SPEED * stageHeight;
    PlaceSwapArrow(distance > std::ceil(GameData::HELP_ARROW_DISTANCE_THRESHOLD * stageHeight) ? 0 : distance);
}

void MatchBoard::PlaceSwapArrow(double distance) {
    const platform::Point mover = GameUtils::GetCellPosition(tutorial::SWAP_MOVE.mover);
    _helpBitmapDistanceTravelled = distance;
    _helpBitmap.x = mover.x;
    _helpBitmap.y = mover.y + SWAP_ARROW_START * GameData::PieceHeight + distance;
}

void MatchBoard::SetUpMeteorHelp() {
    ShowHelp(GameAssetStore::game_meteor_help, Global::TopDisplayLayerRef);
    PointHelpAt(tutorial::METEOR, 0);
}

void MatchBoard::SetUpPuzzleHelp() {
    ShowHelp(GameAssetStore::game_puzzle_help, Global::StageRef);
    PointHelpAt(_puzzleCells[0], PUZZLE_HELP_GAP);
}

void MatchBoard::SetUpPowerupHelp() {
    PowerUpContainer& toolbar = *AppRegistry::PowerUpContainerRef;
    const platform::Rect button = toolbar.GetPowerupButton(toolbar.IndexOf(TUTORIAL_POWER_UP))->StageBounds();
    GameRegistry::Effects->RestrictScreen(button.x, button.y, button.Right(), button.Bottom());

    ShowHelp(GameAssetStore::game_powerup_help, Global::TopDisplayLayerRef);
    _helpBitmap.x = button.Center().x - _helpBitmap.Width() / 2;
    _helpBitmap.y = button.Center().y - _helpBitmap.Height() * POWERUP_HELP_RISE;
}

// The game state draws this one, and it needs no dismissing.
void MatchBoard::SetUpMoveHelp() {
    Global::StageRef->DispatchEvent(GameEvents::MOVE_HELP);
    _moveHelpDone = true;
    EndHelp();
}

void MatchBoard::ShowHelp(std::string_view picture, platform::Container* layer) {
    _helpBitmap.ApplyTexture(picture);
    _helpBitmap.AddToDisplayList(layer);
}

void MatchBoard::PointHelpAt(Cell cell, double gap) {
    const MatchPiece& piece = *GameRegistry::PieceGrid[cell];
    _helpBitmap.SetPosition(piece.RCenterX() - _helpBitmap.RHalfWidth(), piece.RCenterY() + gap * piece.RHeight());
}

void MatchBoard::AttemptHelpRemoval(const platform::TouchEvent* touch) {
    if (!_swapHelpRunning || touch == nullptr) {
        EndHelp();
    } else if (GameRegistry::PieceGrid[tutorial::SWAP_MOVE.mover]->HitTestPoint(touch->stage)) {
        // The arrow has done its work, but the window stays until the swap is made.
        _helpBitmap.RemoveFromDisplayList();
    }
}

void MatchBoard::EndHelp() {
    GameRegistry::Effects->ClearScreenRestrictions();
    _helpBitmap.RemoveFromDisplayList();
    _swapHelpRunning = false;
    GameRegistry::GameState = GameStates::PLAYING;
}

} // namespace brisel
