/*
 * Configures the framework for this game and handles the application going to the background and
 * coming back. `MainSettings` writes the framework's global settings, the asset lists and the
 * service clients; `Main` then listens for the runtime's two activity events. Both handlers do
 * nothing until `Global::AppStarted` is set. After that, leaving pauses the level and the sound
 * and lowers the frame rate, and returning undoes this except for the level, which stays behind
 * its popup.
 */
#include "Main.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/states/TitleState.h"
#include "appstructure/util/CompanyLoadingScreen.h"
#include "appstructure/util/GameLoadingScreen.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"
#include "vrq2/BriselManager.h"
#include "vrq2/data/GameAssetStore.h"

namespace brisel {
namespace {

using platform::Runtime;

constexpr int SOURCE_WIDTH = 640;
constexpr int SOURCE_HEIGHT = 960;
constexpr int GAME_FPS = 60;
constexpr int BACKGROUND_FPS = 5;
constexpr int ENGINE_START_DELAY = 500;
constexpr int COMPANY_LOAD_TIME = 4;
constexpr int GAME_LOAD_TIME = 3;
constexpr int NUM_AUDIO_LOADERS = 2;
constexpr int NUM_TEXTURE_LOADERS = 5;

/// On a screen more than this much larger than the source, a board scaled evenly would not fit.
constexpr double LARGEST_LETTERBOX_RATIO = 1.15;

constexpr int RATING_DAYS = 0;
constexpr int RATING_EVENTS = 5;

// Stored in the settings as a factory, so no loading screen is built until the framework calls it,
// and the caller owns the result.
template <class Screen>
std::unique_ptr<LoadingScreen> Create() {
    return std::make_unique<Screen>();
}

// Takes the first list by value, so the asset store's own table stays unchanged.
template <class Entry>
std::vector<Entry> Joined(std::vector<Entry> first, const std::vector<Entry>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void CheckForcedScaleMode() {
    const platform::Stage& stage = Runtime::Get().GetStage();
    const platform::Size screen = Runtime::Get().ScreenResolution();
    // The stage's orientation picks the side to compare. An upright screen 720 wide gives 720 /
    // 640 = 1.125 and leaves the scale mode as it was; one 750 wide gives about 1.17 and forces an
    // exact fit.
    const double ratio = stage.stageWidth > stage.stageHeight ? static_cast<double>(screen.height) / SOURCE_HEIGHT
                                                              : static_cast<double>(screen.width) / SOURCE_WIDTH;
    if (ratio > LARGEST_LETTERBOX_RATIO) {
        Global::ForcedScaleMode = ScaleModeEnum::EXACT_FIT;
    }
}

void ListAssets() {
    AppAssetStore::Initialize();
    GameAssetStore::Initialize();
    // Joined only after both stores are initialized, because the settings receive copies that
    // later changes to the stores would not reach.
    Global::AudioToLoad = Joined(AppAssetStore::appAudio, GameAssetStore::gameAudio);
    Global::PreloadTextures = AppAssetStore::preloadTextures;
    Global::TexturesToLoad = Joined(AppAssetStore::appTextures, GameAssetStore::gameTextures);
}

void CreateServiceClients() {
    const platform::Services& services = Runtime::Get().GetServices();
    // A platform may lack either service, so each client is created only where its service exists.
    if (services.games) {
        services.games->Create(Achievements::Catalogue());
    }
    if (services.rating) {
        services.rating->Create(
            {.iosAppId = std::string(AppRegistry::RATE_PROMPT_IOS_APP_ID),
             .storePage = std::string(Global::IsiOS() ? AppRegistry::APP_URL_IOS : AppRegistry::APP_URL_ANDROID),
             .daysUntilPrompt = RATING_DAYS,
             .eventsUntilPrompt = RATING_EVENTS,
             .automaticPrompt = false});
    }
}

} // namespace

MainSettings::MainSettings() {
    Global::DebugMode = false;
    Global::SourceWidth = SOURCE_WIDTH;
    Global::SourceHeight = SOURCE_HEIGHT;
    Global::GameFPS = GAME_FPS;
    Global::EngineStartDelay = ENGINE_START_DELAY;
    Global::CompanyLoadingScreenTime = COMPANY_LOAD_TIME;
    Global::GameLoadingScreenTime = GAME_LOAD_TIME;
    Global::CompanyLoadingScreenClass = Create<CompanyLoadingScreen>;
    Global::GameLoadingScreenClass = Create<GameLoadingScreen>;
    Global::InitialState = StateClass::Of<TitleState>();
    CheckForcedScaleMode(); // before the asset tables, whose entries take the mode
    ListAssets();
    Global::NumberAudioLoaders = NUM_AUDIO_LOADERS;
    Global::NumberTextureLoaders = NUM_TEXTURE_LOADERS;
    CreateServiceClients();
}

Main::Main() {
    Runtime::Get().AddEventListener(Runtime::DEACTIVATE, {this, &Main::OnDeactivate});
    Runtime::Get().AddEventListener(Runtime::ACTIVATE, {this, &Main::OnActivate});
}

void Main::OnDeactivate() {
    if (!Global::AppStarted) {
        return;
    }
    // A desktop window that has lost the focus stays in view, so the pause shows at once rather than on the return.
    PauseRunningLevel();
    Global::AudioManagerRef->PauseAll();
    Global::Paused = true;
    Runtime::Get().frameRate = BACKGROUND_FPS;
}

void Main::PauseRunningLevel() {
    // The cast gives null when the current state is not a level, so in the menus nothing is
    // paused.
    if (const auto* level = dynamic_cast<BriselManager*>(Global::StateManagerRef->CurrentState())) {
        level->Pause();
    }
}

void Main::OnActivate() {
    if (!Global::AppStarted) {
        return;
    }
    // Has to come before the test below, which asks whether the pause popup is up. In a paused
    // level the sound therefore stays silent; with no game running it resumes at once, and
    // `Popups` is not touched.
    PauseRunningLevel();
    // Only the pause popup lets the player resume, so without it the sound must not stay paused.
    if (!AppRegistry::GameRunning || !AppRegistry::Popups->Pause().IsActive()) {
        Global::AudioManagerRef->ResumeAll();
    }
    // Cleared even when the level stays paused: this flag follows the application's activity, not
    // the popup.
    Global::Paused = false;
    Runtime::Get().frameRate = GAME_FPS;
}

} // namespace brisel
