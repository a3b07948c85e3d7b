/*
 * Takes a pooled piece through set-up, damage, marking for removal and the slide of a swap.
 * `SetHP` ends in `Kill` when a rock's strength runs out, and `Kill` only marks the piece and
 * starts the removal timer. `BeginSwap` fills `_slide` and `Swap` moves along it once a frame,
 * until a null axis says that the piece rests.
 */
#include "vrq2/core/MatchPiece.h"

#include "appstructure/popups/PrizePopup.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/events/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisel {

namespace {

/// Indexed by hit points, less one.
constexpr std::array ROCK_TEXTURES = {GameAssetStore::game_piece_meteor_1hp, GameAssetStore::game_piece_meteor_2hp,
                                      GameAssetStore::game_piece_meteor_3hp};

const LayoutCell* FindInLayout(Cell cell) {
    const Layout& layout = PuzzleModeBoards::CurrentLayout();
    const auto record = std::ranges::find(layout, cell, &LayoutCell::GetCell);
    return record != layout.end() ? &*record : nullptr;
}

} // namespace

void MatchPiece::Initialize(platform::Container* container, bool registered, bool /*addNow*/) {
    const LayoutCell* record = IsColor(Type) ? nullptr : FindInLayout(GetCell());
    const bool transparent = record != nullptr && record->Transparent;
    if (Type != MatchPieceType::LOCKED) {
        // Set either way, since a piece from the pool may still carry the alpha of its last use.
        alpha = Type == MatchPieceType::BLOCKER && transparent ? 0 : 1;
    } else if (record != nullptr && !transparent) {
        SetHP(record->HP);
    }

    MobileSprite::Initialize(container, registered, true);
    _toBeRemoved = false;
    RemovalTimer.SetUpParameters(GameData::PIECE_REMOVE_DELAY);
    _slide = {};
    SwapBack = ShouldTriggerFindMatches = false;
}

// The cell the piece came from is not cleared; after a fall, the piece that lands there overwrites
// it.
void MatchPiece::EnterGrids() {
    GameRegistry::PieceGrid[GetCell()] = this;
    GameRegistry::PieceTypeGrid[GetCell()] = Type;
}

void MatchPiece::SetNormalTexture(int offset) {
    const auto look = static_cast<MatchPieceType>(static_cast<int>(Type) + offset);
    ApplyTexture(look == MatchPieceType::PUZZLE ? GameAssetStore::game_piece_rescue
                                                : GameAssetStore::gamePieces.at(look).path);
}

void MatchPiece::SetHintTexture() {
    ApplyTexture(GameAssetStore::gamePiecesHighlighted.at(Type).path);
}

void MatchPiece::SetSelectedTexture() {
    ApplyTexture(GameAssetStore::gamePiecesSelected.at(Type).path);
}

void MatchPiece::SetHP(int hp) {
    // Once `SetHP(0)` has destroyed a rock, a further hit asking for -1 stops here and is not
    // counted again.
    if (HitThisFrame || (hp < 0 && _hp <= 0)) {
        return;
    }

    _hp = hp;
    alpha = 1;
    if (hp <= 0) {
        Kill();
        PrizePopup::IncrementObjects();
        Global::StageRef->DispatchEvent(GameEvents::LOCKED_PIECE_CLEARED);
    } else if (hp <= std::ssize(ROCK_TEXTURES)) {
        ApplyTexture(ROCK_TEXTURES[hp - 1]);
    }
}

void MatchPiece::Kill() {
    _toBeRemoved = true;
    RemovalTimer.Start();
}

void MatchPiece::BeginSwap(Axis axis, int& cellIndex, double distance) {
    _slide = {axis, this->*axis, this->*axis + distance};
    // From 100, a distance of -64 leads to 36 and lowers the index by 1. A bounce ends where it
    // began, so it keeps its cell.
    if (!SwapBack && distance != 0) {
        cellIndex += distance > 0 ? 1 : -1;
    }
}

void MatchPiece::Swap() {
    if (!IsSwapping()) {
        return;
    }

    double& position = this->*_slide.axis;
    const double remaining = _slide.destination - position;
    // At a speed of 8, a way of 20 shrinks to 12, then to 4, and the third call lands exactly.
    if (std::abs(remaining) > GameData::PIECE_SWAP_SPEED) {
        position += std::copysign(GameData::PIECE_SWAP_SPEED, remaining);
        return;
    }

    position = _slide.destination;
    // Clearing the flag at the turn lets the way back end in the other branch; left set, the piece
    // would bounce for ever.
    if (std::exchange(SwapBack, false)) {
        std::swap(_slide.start, _slide.destination);
    } else {
        _slide = {};
    }
}

} // namespace brisel
