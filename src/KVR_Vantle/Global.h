#pragma once

#include "KVR_Vantle/data/TextureLoadEntry.h"
#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "KVR_Vantle/state/StateClass.h"
#include "KVR_Vantle/util/StaticClass.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisel {

namespace platform {
class Stage;
}

class AudioManager;
class DataLoader;
class DisplayObjectManager;
class DisplayUtils;
class FPSDisplay;
class GameTimer;
class LoadingScreen;
class MediaContainer;
class SocialGamingManager;
class SocialShareManager;
class SQLiteManager;
class StateManager;
class TopDisplayLayer;
struct ObjectRepository;

/// The framework's registry: the start-up settings, the services, and a few flags of the whole application.
class Global {
public:
    STATIC_CLASS(Global, "Global should not be instantiated.");

    /// Builds a loading screen.
    using LoadingScreenClass = std::unique_ptr<LoadingScreen> (*)();

    /// The value of a numeric setting that the entry class has not set.
    static constexpr int UNSET = -1;

    // The settings. `MobileGame` refuses to start until the entry class has set all but `DebugMode`.
    static inline LoadingScreenClass CompanyLoadingScreenClass = nullptr;
    /// In seconds.
    static inline int CompanyLoadingScreenTime = UNSET;
    /// Loads the assets, but shows no loading screen and never enters the initial state.
    static inline bool DebugMode = false;
    /// In milliseconds.
    static inline int EngineStartDelay = UNSET;
    static inline int GameFPS = UNSET;
    static inline LoadingScreenClass GameLoadingScreenClass = nullptr;
    /// In seconds; the screen stays longer while assets are still loading.
    static inline int GameLoadingScreenTime = UNSET;
    static inline StateClass InitialState;
    /// The screen size that the pictures were drawn for.
    static inline int SourceWidth = UNSET;
    static inline int SourceHeight = UNSET;
    static inline std::optional<std::vector<std::string_view>> AudioToLoad;
    static inline std::optional<std::vector<TextureLoadEntry>> PreloadTextures;
    static inline std::optional<std::vector<TextureLoadEntry>> TexturesToLoad;
    static inline int NumberAudioLoaders = UNSET;
    static inline int NumberTextureLoaders = UNSET;

    /// The services and both loading screens exist.
    static inline bool AppStarted = false;
    /// The application is in the background.
    static inline bool Paused = false;
    static inline std::string AppName;
    /// How pictures that must line up with each other across the whole screen are scaled.
    static inline ScaleModeEnum ForcedScaleMode = ScaleModeEnum::LETTERBOX;

    // The services, owned by `MobileGame`; null until its start-up has created them.
    /// The root of the display tree, and the bus for the events of the whole application.
    static inline platform::Stage* StageRef = nullptr;
    static inline ObjectRepository* Objects = nullptr;
    static inline DisplayUtils* DisplayUtilsRef = nullptr;
    static inline MediaContainer* MediaContainerRef = nullptr;
    static inline AudioManager* AudioManagerRef = nullptr;
    static inline GameTimer* GameTimerRef = nullptr;
    static inline SQLiteManager* SQLiteManagerRef = nullptr;
    static inline StateManager* StateManagerRef = nullptr;
    static inline TopDisplayLayer* TopDisplayLayerRef = nullptr;
    static inline DisplayObjectManager* DisplayObjectManagerRef = nullptr;
    static inline FPSDisplay* FPSDisplayRef = nullptr;
    static inline SocialShareManager* SocialShareManagerRef = nullptr;
    static inline DataLoader* DataLoaderRef = nullptr;
    static inline SocialGamingManager* SocialGamingManagerRef = nullptr;

    static bool IsAndroid();
    static bool IsiOS();
    /// Opens an address in the system browser, and returns at once; a failure is told in a later frame.
    static void OpenURL(std::string_view address);
};

} // namespace brisel
