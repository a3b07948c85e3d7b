/*
 * Shows the sky with a stage-sized sheet above it, adding the sky first and removing the two in
 * reverse order.
 */
#include "appstructure/util/TitleBackground.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameAssetStore.h"

namespace brisel {

void TitleBackground::CreateBackground() {
    // Zero opacity keeps the sky visible through the sheet, which still has the stage's full size.
    _overlay.graphics.FillRect(layout::Stage(), Consts::Color::White, 0);
    _background.ApplyTexture(GameAssetStore::game_background);
}

void TitleBackground::AddToDisplayList() {
    _background.AddToDisplayList();
    Global::DisplayObjectManagerRef->AddToStage(_overlay);
}

void TitleBackground::RemoveFromDisplayList() {
    Global::DisplayObjectManagerRef->RemoveFromStage(_overlay);
    _background.RemoveFromDisplayList();
}

} // namespace brisel
