/*
 * Textures the bitmap that the class's other methods show, hide and measure.
 */
#include "appstructure/util/GameBackground.h"

#include "vrq2/data/GameAssetStore.h"

namespace brisel {

void GameBackground::CreateBackground() {
    _background.ApplyTexture(GameAssetStore::game_background);
}

} // namespace brisel
