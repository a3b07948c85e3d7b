/*
 * Shrinks one heart for each start cell, frame by frame, onto the piece that stands there. `SetUp`
 * comes first, as the number of cells decides how many sprites the other methods touch;
 * `ScaleDown` then runs once a frame until `DoneScaling`.
 */
#include "vrq2/core/ZoomingPuzzlePieces.h"

#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {

namespace {

constexpr double FRAMES_PER_SECOND = 60;
// The step would reach 0 after the full duration, but the zoom is done at 1: from 12 over 2
// seconds it is 0.1, and takes 110 frames instead of 120.
constexpr double SCALE_STEP = GameData::ZOOM_PIECE_ORIGINAL_SCALE / (GameData::ZOOM_DURATION * FRAMES_PER_SECOND);

} // namespace

void ZoomingPuzzlePieces::SetUp(const HeartCells& cells) {
    _cells = cells;
    for (MobileSprite& sprite : Hearts()) {
        sprite.ApplyTexture(GameAssetStore::game_piece_rescue);
        sprite.SetScale(GameData::ZOOM_PIECE_ORIGINAL_SCALE);
        sprite.alpha = 0;
        sprite.touchable = false;
    }
}

void ZoomingPuzzlePieces::AddToDisplayList() {
    for (MobileSprite& sprite : Hearts()) {
        if (!sprite.IsActive) {
            sprite.AddToDisplayList(Global::TopDisplayLayerRef);
        }
    }
}

void ZoomingPuzzlePieces::RemoveFromDisplayList() {
    for (MobileSprite& sprite : Hearts()) {
        sprite.RemoveFromDisplayList();
    }
}

void ZoomingPuzzlePieces::ScaleDown() {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        MobileSprite& sprite = _sprites[i];
        sprite.alpha = 1;
        sprite.SetScale(sprite.scaleX - SCALE_STEP);
        // Half the size changes with the scale, so the heart is centred anew after each step.
        const Vector2 center = GameRegistry::PieceGrid[_cells[i]]->Center();
        sprite.SetPosition(center.X - sprite.RHalfWidth(), center.Y - sprite.RHalfHeight());
    }
}

} // namespace brisel
