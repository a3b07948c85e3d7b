/*
 * Takes the application from its start to its first state through a chain of frame callbacks, of
 * which `SwitchTo` keeps one at a time. The start delay leads to `PreloaderLoop`, which calls
 * `Initialize` when the preload is done; `LoadingScreenLoop` then runs the two screens, and
 * `EnterInitialState` hands over to `GameLoop`. The services live as long as `MobileGame` and are
 * reached through raw pointers in `Global`. `_loading` is dropped when the initial state is
 * entered, so nothing that runs later may touch it. In debug mode the chain ends with
 * `Initialize`.
 */
#include "KVR_Vantle/MobileGame.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/data/AudioLoader.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/data/TextureLoader.h"
#include "KVR_Vantle/data/sqlite/SQLiteManager.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "KVR_Vantle/display/LoadIndicator.h"
#include "KVR_Vantle/display/TopDisplayLayer.h"
#include "KVR_Vantle/display/screens/LoadingScreen.h"
#include "KVR_Vantle/object/ObjectRepository.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "KVR_Vantle/social/SocialShareManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "KVR_Vantle/util/FPSDisplay.h"
#include "KVR_Vantle/util/GameTimer.h"
#include "platform/Runtime.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace brisel {
namespace {

using platform::Runtime;

constexpr int SPINNER_RADIUS = 100;
constexpr int SPINNER_BARS = 15;
constexpr int SPINNER_BAR_LENGTH = 50;
constexpr int SPINNER_BAR_HEIGHT = 5;
constexpr platform::Rgb SPINNER_COLOR = 0x1000B8;
constexpr int SPINNER_FRAMES_PER_STEP = 2;

// Throws for the first missing setting in the order of this list. A number counts as missing only
// when it equals `UNSET`, so a start delay of 0 passes. The lists are optionals, so one that was
// set but holds nothing passes as well.
void CheckSettings() {
    const std::initializer_list<std::pair<std::string, bool>> settings{
        {"CompanyLoadingScreenClass", Global::CompanyLoadingScreenClass != nullptr},
        {"CompanyLoadingScreenTime", Global::CompanyLoadingScreenTime != Global::UNSET},
        {"EngineStartDelay", Global::EngineStartDelay != Global::UNSET},
        {"GameFPS", Global::GameFPS != Global::UNSET},
        {"GameLoadingScreenClass", Global::GameLoadingScreenClass != nullptr},
        {"GameLoadingScreenTime", Global::GameLoadingScreenTime != Global::UNSET},
        {"InitialState", static_cast<bool>(Global::InitialState)},
        {"SourceWidth", Global::SourceWidth != Global::UNSET},
        {"SourceHeight", Global::SourceHeight != Global::UNSET},
        {"AudioToLoad", Global::AudioToLoad.has_value()},
        {"PreloadTextures", Global::PreloadTextures.has_value()},
        {"TexturesToLoad", Global::TexturesToLoad.has_value()},
        {"NumberAudioLoaders", Global::NumberAudioLoaders != Global::UNSET},
        {"NumberTextureLoaders", Global::NumberTextureLoaders != Global::UNSET},
    };
    for (const auto& [name, isSet] : settings) {
        if (!isSet) {
            throw std::logic_error("Global." + name + " must be set in Main prior to MobileGame instantiation.");
        }
    }
}

// Keeps to the order that `AudioLoader` also needs: prepare, queue, then begin.
void BeginLoading(TextureLoader& loader, std::span<const TextureLoadEntry> entries) {
    loader.Prepare();
    loader.QueueTextures(entries);
    loader.BeginLoading();
}

} // namespace

/// The states go first, since they use all the rest.
struct MobileGame::Services {
    // The optionals start empty because the services are created in two steps, the first three
    // before the preload and the others after it. `emplace` builds each one in place, so the
    // pointers in `Global` stay valid as long as this struct does.
    std::optional<ObjectRepository> objects;
    std::optional<DisplayUtils> displayUtils;
    std::optional<MediaContainer> mediaContainer;
    std::optional<AudioManager> audioManager;
    std::optional<GameTimer> gameTimer;
    std::optional<SQLiteManager> sqliteManager;
    std::optional<TopDisplayLayer> topDisplayLayer;
    std::optional<DisplayObjectManager> displayObjectManager;
    std::optional<FPSDisplay> fpsDisplay;
    std::optional<SocialShareManager> socialShareManager;
    std::optional<DataLoader> dataLoader;
    std::optional<SocialGamingManager> socialGamingManager;
    // Members are destroyed in reverse order of declaration, so the last place here is what makes
    // the states go first. The order of the `emplace` calls has no influence on that.
    std::optional<StateManager> stateManager;
};

/// What exists only until the initial state is entered.
struct MobileGame::Loading {
    // Read while `_loading` is being built, as are the loader counts below, so the settings must
    // be in place before `MobileGame` is constructed.
    platform::Timer startDelay{Global::EngineStartDelay};
    // Empty at first, since it needs the finished `MobileGame` as its parent.
    std::optional<LoadIndicator> spinner;
    TextureLoader preloader;
    // Both screens are null until `CreateLoadingScreens` has run, which is after the preload of
    // their pictures.
    std::unique_ptr<LoadingScreen> companyScreen;
    std::unique_ptr<LoadingScreen> gameScreen;
    AudioLoader audioLoader{Global::NumberAudioLoaders};
    TextureLoader textureLoader{Global::NumberTextureLoaders};
};

MobileGame::MobileGame() : _services(std::make_unique<Services>()), _loading(std::make_unique<Loading>()) {
    // Comes before the stage learns of this object, so that a missing setting leaves nothing
    // attached to it.
    CheckSettings();
    Runtime::Get().GetStage().AddChildAt(*this, 0);

    const platform::Size screen = Runtime::Get().ScreenResolution();
    _loading->spinner.emplace(*this, screen.width / 2, screen.height / 2, SPINNER_RADIUS, SPINNER_BARS,
                              SPINNER_BAR_LENGTH, SPINNER_BAR_HEIGHT, SPINNER_COLOR, SPINNER_FRAMES_PER_STEP);
    _loading->startDelay.AddEventListener(platform::Timer::TICK, {this, &MobileGame::OnEngineStartDelayComplete});
    _loading->startDelay.Start();
}

// Defined here because the header only declares `Services` and `Loading`, and a `unique_ptr` needs
// the complete type to delete it.
MobileGame::~MobileGame() = default;

// Every mode other than `TOUCH_POINTS` turns into `TOUCH_POINTS`.
void MobileGame::SwapTouchMode() {
    using enum platform::TouchMode;
    Runtime::Get().touchMode = Runtime::Get().touchMode == TOUCH_POINTS ? GESTURES : TOUCH_POINTS;
}

void MobileGame::OnEngineStartDelayComplete() {
    // A further tick would emplace the services below again and so destroy the ones in use.
    _loading->startDelay.Stop();
    Global::StageRef = &Runtime::Get().GetStage();
    Global::Objects = &_services->objects.emplace();
    // Must exist before the first texture is added, since `MediaContainer::AddTexture` scales
    // through this pointer.
    Global::DisplayUtilsRef = &_services->displayUtils.emplace();
    Global::MediaContainerRef = &_services->mediaContainer.emplace();
    BeginLoading(_loading->preloader, Global::PreloadTextures.value());
    SwitchTo({this, &MobileGame::PreloaderLoop});
}

// Runs once, from `PreloaderLoop`. The services come before the loading screens, and `AppStarted`
// is set only when both exist.
void MobileGame::Initialize() {
    Runtime::Get().frameRate = Global::GameFPS;
    Runtime::Get().touchMode = platform::TouchMode::TOUCH_POINTS;
    CreateServices();
    CreateLoadingScreens();
    Global::AppStarted = true;
    // In debug mode no frame callback is registered here, and `PreloaderLoop` has already removed
    // its own, so the assets load but no loop follows.
    if (!Global::DebugMode) {
        _loading->companyScreen->AddToDisplayList();
        _loading->companyScreen->Start();
        SwitchTo({this, &MobileGame::LoadingScreenLoop});
    }
    BeginMainLoad();
    Global::AppName = Runtime::ApplicationDescription();
}

void MobileGame::CreateServices() {
    Global::AudioManagerRef = &_services->audioManager.emplace();
    Global::GameTimerRef = &_services->gameTimer.emplace();
    Global::SQLiteManagerRef = &_services->sqliteManager.emplace();
    Global::StateManagerRef = &_services->stateManager.emplace();
    Global::TopDisplayLayerRef = &_services->topDisplayLayer.emplace();
    Global::DisplayObjectManagerRef = &_services->displayObjectManager.emplace();
    Global::FPSDisplayRef = &_services->fpsDisplay.emplace();
    Global::SocialShareManagerRef = &_services->socialShareManager.emplace();
    Global::DataLoaderRef = &_services->dataLoader.emplace();
    Global::SocialGamingManagerRef = &_services->socialGamingManager.emplace();
}

// Calls the two factories from the settings. Both screens are built now, though the game's screen
// is shown only when the company's has finished.
void MobileGame::CreateLoadingScreens() {
    _loading->companyScreen = Global::CompanyLoadingScreenClass();
    _loading->gameScreen = Global::GameLoadingScreenClass();
    _loading->companyScreen->CreateLoadingScreen(Global::CompanyLoadingScreenTime);
    _loading->gameScreen->CreateLoadingScreen(Global::GameLoadingScreenTime);
}

void MobileGame::BeginMainLoad() {
    _loading->audioLoader.Prepare();
    // The list must hold at least one path, because `LoadBatch::Begin` throws on an empty queue.
    // Duplicates are harmless, as a path that is already queued is skipped.
    _loading->audioLoader.QueueAudio(Global::AudioToLoad.value());
    _loading->audioLoader.BeginLoading();
    BeginLoading(_loading->textureLoader, Global::TexturesToLoad.value());
}

void MobileGame::EnterInitialState() {
    // The state is entered while the game's loading screen is still on display, and that screen is
    // removed only afterwards. The company's screen was already taken off by `LoadingScreenLoop`.
    Global::StateManagerRef->ChangeState(Global::InitialState);
    _loading->gameScreen->RemoveFromDisplayList();
    _loading->companyScreen->Delete();
    _loading->gameScreen->Delete();
    // Destroys the screens, the loaders and the timer together. The steps above still need the
    // screens, so this cannot move up.
    _loading.reset();
    Global::CompanyLoadingScreenClass = nullptr;
    Global::GameLoadingScreenClass = nullptr;
    SwitchTo({this, &MobileGame::GameLoop});
}

// Keeps the handler in `_frameCallback`, because the next switch has to name the same one to
// remove it. An empty handler stands for no callback.
void MobileGame::SwitchTo(const platform::Handler& frameCallback) {
    Runtime::Get().RemoveEventListener(Runtime::ENTER_FRAME, _frameCallback);
    _frameCallback = frameCallback;
    Runtime::Get().AddEventListener(Runtime::ENTER_FRAME, _frameCallback);
}

void MobileGame::PreloaderLoop() {
    if (_loading->preloader.Complete()) {
        // Must come before `Initialize`, which registers `LoadingScreenLoop` itself; clearing the
        // callback afterwards would remove that one.
        SwitchTo({});
        _loading->spinner->destroy();
        _loading->preloader.Delete();
        Initialize();
    }
}

// Advances one screen per frame, the company's until it is complete and then the game's. The
// game's screen keeps updating past its own time until both loaders are complete too. While the
// application is paused, neither screen advances.
void MobileGame::LoadingScreenLoop() {
    if (Global::Paused) {
        return;
    }
    LoadingScreen& companyScreen = *_loading->companyScreen;
    LoadingScreen& gameScreen = *_loading->gameScreen;
    if (!companyScreen.Complete()) {
        companyScreen.Update();
        // Asked again after the update, so that the change of screens happens in the same frame.
        // The game's screen is added before the company's is removed, which leaves no moment
        // without a screen.
        if (companyScreen.Complete()) {
            gameScreen.AddToDisplayList();
            gameScreen.Start();
            companyScreen.RemoveFromDisplayList();
        }
    } else if (!gameScreen.Complete() || !_loading->textureLoader.Complete() || !_loading->audioLoader.Complete()) {
        gameScreen.Update();
    } else {
        // Destroys `_loading`, so `companyScreen` and `gameScreen` dangle from here on. The timer
        // below is reached through `Global` and is not affected.
        EnterInitialState();
    }
    Global::GameTimerRef->Update();
}

void MobileGame::GameLoop() {
    if (!Global::Paused) {
        Global::StateManagerRef->CurrentState()->Update();
        Global::FPSDisplayRef->Update();
    }
    // Also while paused, so that the first frame after the return does not measure the time away.
    Global::GameTimerRef->Update();
}

} // namespace brisel
