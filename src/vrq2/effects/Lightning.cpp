#include "vrq2/effects/Lightning.h"

#include "KVR_Vantle/util/GameTimer.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameData.h"
#include "vrq2/data/GameRegistry.h"

#include <stdexcept>
#include <string>

namespace brisel {
namespace {

constexpr int FULL_LINE = GameData::CLASSIC_BOARD_COLUMNS;
constexpr double QUARTER_TURN = 90;

std::string_view SheetFor(int cells) {
    switch (cells) {
    case 1:
        return GameAssetStore::spritesheet_lightning_size1;
    case 3:
        return GameAssetStore::spritesheet_lightning_m3;
    case FULL_LINE:
        return GameAssetStore::spritesheet_lightning_size7;
    default:
        throw std::invalid_argument("There is no lightning over " + std::to_string(cells) + " cells.");
    }
}

} // namespace

Lightning::Lightning() {
    touchable = false;
    tint = GameData::LIGHTNING_R << 16 | GameData::LIGHTNING_G << 8 | GameData::LIGHTNING_B;
}

void Lightning::Reset(Vector2 corner, int cells, MatchAlignment alignment) {
    ApplyAnimation(SheetFor(cells));
    _age = 0;
    rotation = 0;
    scaleX = 1;
    SetPosition(corner.X, corner.Y);
    if (alignment == MatchAlignment::VERTICAL) {
        // Unevenly scaled cells are not square, so a bolt as long as a row is not as long as a column.
        if (cells == FULL_LINE && Global::ForcedScaleMode == ScaleModeEnum::EXACT_FIT) {
            SetWidth(GameRegistry::GameArea->Height());
        }
        // The turn about its corner swings the bolt to the left of that corner.
        x += Height();
        rotation = QUARTER_TURN;
    }
    AddToDisplayList(Global::TopDisplayLayerRef);
    Animator()->Play(/*loop=*/true);
}

void Lightning::Update() {
    if (!IsActive) {
        return;
    }
    Animator()->Update();
    _age += Global::GameTimerRef->ElapsedSeconds();
    if (_age >= GameData::LIGHTNING_LIFE) {
        RemoveFromDisplayList();
        Animator()->Stop();
    }
}

} // namespace brisel
