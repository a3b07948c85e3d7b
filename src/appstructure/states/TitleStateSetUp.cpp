// The application's one-time set-up, which runs as the title state is built.

#include "appstructure/states/TitleState.h"

#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "KVR_Vantle/social/SocialShareManager.h"
#include "appstructure/misc/HighScores.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/MysteryBoxData.h"
#include "vrq2/data/FirstPlay.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/StaticBoards.h"

namespace brisel {

namespace {

// The cell is 64 pixels square, so the height handed on stays 64 and the width is a multiple of
// it: one cell gives 64 by 64, three give 192 by 64, nine give 576 by 64.
void CutLightningSheet(std::string_view sheet, int cells) {
    constexpr int CELL_SIZE = 64;
    constexpr int NUM_FRAMES = 8;
    constexpr int FPS = 600;
    Global::MediaContainerRef->GenerateAnimation(sheet, cells * CELL_SIZE, CELL_SIZE, NUM_FRAMES, FPS,
                                                 Global::ForcedScaleMode);
}

void GenerateAnimations() {
    CutLightningSheet(GameAssetStore::spritesheet_lightning_size1, 1);
    CutLightningSheet(GameAssetStore::spritesheet_lightning_m3, 3);
    CutLightningSheet(GameAssetStore::spritesheet_lightning_size7, 9);
    AppAssetStore::GenerateAnimations();
    GameAssetStore::GenerateAnimations();
}

void LoadFirstPlayFlags() {
    // Both outcomes are stored: a flag becomes true when its marker file exists and false when it
    // does not, whatever it held before. Only the file's presence counts here, not its content.
    for (const auto& [played, markerFile] : first_play::ALL) {
        played = Global::DataLoaderRef->CheckIfFileExists(markerFile);
    }
}

void SetUpSharing() {
    SocialShareManager& sharing = *Global::SocialShareManagerRef;
    // Where sharing is unsupported, neither the manager nor its two networks are initialized.
    // Otherwise the manager comes first.
    if (sharing.IsSupported()) {
        sharing.Initialize();
        sharing.Facebook.Initialize(AppRegistry::FACEBOOK_APP_ID, AppRegistry::FACEBOOK_READ_PERMISSIONS);
        sharing.Twitter.Initialize();
    }
}

} // namespace

TitleState::TitleState() {
    CreateScreen();
    SetUpApplication();
}

TitleState::~TitleState() {
    // The registry holds plain pointers to objects that this state owns. A destructor's body runs
    // before the members are destroyed, so the pointers are cleared while their objects still
    // exist.
    AppRegistry::PowerUpContainerRef = nullptr;
    AppRegistry::Popups = nullptr;
    AppRegistry::CurrentPlayer = nullptr;
}

void TitleState::SetUpApplication() {
    GenerateAnimations();
    LoadFirstPlayFlags();
    StarsManager::LoadStarData();
    StarsManager::SumStars();
    SetUpSharing();

    _player = std::make_unique<Player>();
    // Registered before `Initialize`, so that code running inside it can already reach the player
    // through the registry.
    AppRegistry::CurrentPlayer = _player.get();
    _player->Initialize();

    // The popups need the chest's frames and the sharing service, and fill the power-up table for the toolbar.
    _popups = std::make_unique<PopupContainer>();
    // Set once the constructor has returned, so the registry does not lead to this container while
    // it is still being built.
    AppRegistry::Popups = _popups.get();

    MysteryBoxData::Initialize();
    high_scores::Open();
    Global::SocialGamingManagerRef->Initialize();
    AppRegistry::iOSLeaderboardsTapped = false;
    StaticBoards::Initialize();
    PrizePopup::LoadPrizeData();

    _powerUpContainer = std::make_unique<PowerUpContainer>();
    AppRegistry::PowerUpContainerRef = _powerUpContainer.get();
    _powerUpContainer->CreatePowerUps();
}

} // namespace brisel
