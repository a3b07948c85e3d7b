#pragma once

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/MobileGame.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/display/screens/LoadingScreen.h"
#include "KVR_Vantle/state/StateManager.h"
#include "platform/TestPictures.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace brisel {

/// Expects `statement` to throw with exactly that message.
#define EXPECT_ERROR(statement, message)                                                                               \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::StrEq(message)))

/// Counts the events that it is subscribed to.
struct EventCounter : platform::Tracked {
    EventCounter() = default;
    EventCounter(platform::EventDispatcher& source, std::string_view type) { source.AddEventListener(type, Handler()); }

    platform::Handler Handler() { return {this, &EventCounter::Count}; }
    void Count() { ++count; }

    int count = 0;
};

/// The framework by itself, running a state whose update is whatever the test makes it.
class Framework : public Harness {
public:
    /// Lasts one second.
    static constexpr std::string_view SOUND = "assets/appStructure/audio/ting_02a_1s.mp3";
    static constexpr std::string_view PICTURE = "assets/icon.png";

    struct State : StateBase {
        void Update() override { onUpdate(); }

        static inline std::function<void()> onUpdate = [] {};
    };

    static void FillSettings() {
        Global::CompanyLoadingScreenClass = Global::GameLoadingScreenClass = std::make_unique<LoadingScreen>;
        Global::CompanyLoadingScreenTime = Global::GameLoadingScreenTime = Global::EngineStartDelay = 0;
        Global::GameFPS = 60;
        Global::InitialState = StateClass::Of<State>();
        Global::SourceWidth = 640;
        Global::SourceHeight = 960;
        Global::AudioToLoad = {SOUND};
        Global::PreloadTextures = {{{PICTURE}}};
        Global::TexturesToLoad = {{{"assets/vrq2/textures/blocker.png"}}};
        Global::NumberAudioLoaders = Global::NumberTextureLoaders = 1;
    }

    explicit Framework(const HarnessOptions& options = {}) : Harness(options) {
        FillSettings();
        _game.emplace();
        WaitUntil([] { return Global::AppStarted && Global::StateManagerRef->CurrentState() != nullptr; });
    }

    /// What the test drove is gone with it.
    ~Framework() override {
        State::onUpdate = [] {};
    }

    /// Stores a plain picture under the path, and returns the path.
    static std::string_view AddPicture(std::string_view path, int width, int height) {
        Global::MediaContainerRef->AddTexture(path, SolidPicture(width, height), ScaleModeEnum::NONE);
        return path;
    }

    /// Updates the object once a frame from now on.
    static void Drive(auto& object) {
        State::onUpdate = [&object] { object.Update(); };
    }

private:
    std::optional<MobileGame> _game;
};

} // namespace brisel
