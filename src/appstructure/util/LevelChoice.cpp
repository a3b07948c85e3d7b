/*
 * Records the chosen level and looks up its game mode and timer mode under the same number, then
 * opens the preview popup last, when the whole choice is in place.
 */
#include "appstructure/util/LevelChoice.h"

#include "appstructure/misc/Player.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {

void ChooseLevel(int level) {
    AppRegistry::CurrentPlayer->CurrentLevel = level;
    AppRegistry::CurrentPlayer->CurrentMode = AppRegistry::GAME_MODES.at(level);
    GameRegistry::TimerMode = AppRegistry::TIME_MODES.at(level);
    AppRegistry::ShowPreview = true;
    AppRegistry::Popups->LevelPreview().AddToDisplayList();
}

} // namespace brisel
