#pragma once

#include "KVR_Vantle/Consts.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/util/SplashScreen.h"

namespace brisel {

/// The first loading screen, with the studio's mark.
class CompanyLoadingScreen : public SplashScreen {
public:
    CompanyLoadingScreen() : SplashScreen(AppAssetStore::loading_company_background, Consts::Color::White, TEXT_TOP) {}

private:
    static constexpr double TEXT_TOP = 0.75;
};

} // namespace brisel
