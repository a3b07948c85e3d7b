#pragma once

#include "platform/display/Container.h"

#include <memory>

namespace brisel {

/// The root of the application and the owner of the framework's services.
///
/// It passes once through a start delay behind a spinning wheel, a preload of the loading screens' pictures, and the
/// two loading screens, during which all assets load. From then on it updates the current state once a frame.
class MobileGame : public platform::Container {
public:
    /// Throws when a setting of `Global` is missing.
    MobileGame();
    ~MobileGame() override;

protected:
    /// Creates the services and begins the main load.
    void Initialize();
    static void SwapTouchMode();

private:
    struct Services;
    struct Loading;

    void OnEngineStartDelayComplete();
    void CreateServices();
    void CreateLoadingScreens();
    void BeginMainLoad();
    void EnterInitialState();

    /// Replaces the one frame callback.
    void SwitchTo(const platform::Handler& frameCallback);
    void PreloaderLoop();
    void LoadingScreenLoop();
    void GameLoop();

    std::unique_ptr<Services> _services;
    std::unique_ptr<Loading> _loading;
    platform::Handler _frameCallback;
};

} // namespace brisel
