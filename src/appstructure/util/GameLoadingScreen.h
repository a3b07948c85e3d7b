#pragma once

#include "KVR_Vantle/Consts.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/util/SplashScreen.h"

namespace brisel {

/// The second loading screen, with the game's logo.
class GameLoadingScreen : public SplashScreen {
public:
    GameLoadingScreen() : SplashScreen(AppAssetStore::loading_game_background, Consts::Color::AntiqueWhite, TEXT_TOP) {}

private:
    static constexpr double TEXT_TOP = 0.8;
};

} // namespace brisel
