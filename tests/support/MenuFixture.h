#pragma once

#include "appstructure/misc/Player.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisel {

/// The application with a scripted game service, no dialogs and no tutorials. A test may write to `files` before it
/// calls `Start`.
class MenuFixture : public testing::Test {
protected:
    using Assets = AppAssetStore;

    explicit MenuFixture(platform::Size size = {640, 960}) : game({.size = size, .dataDirectory = files.Path()}) {
        Install<ScriptedAlerts>(game.GetRuntime().GetServices().alerts);
    }

    void Start() {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
    }

    static PopupContainer& Popups() { return *AppRegistry::Popups; }
    static Player& CurrentPlayer() { return *AppRegistry::CurrentPlayer; }
    bool AtTitle() { return game.ShowsPicture(Assets::title_gameLogo) && !AppRegistry::GameRunning; }

    /// How often the action plays the buttons' click.
    int ClicksOf(const std::function<void()>& action) {
        const int before = game.Sounds().TimesPlayed(Assets::sound_buttonTap);
        action();
        return game.Sounds().TimesPlayed(Assets::sound_buttonTap) - before;
    }

    /// Where the foremost showing of a picture lies.
    platform::Rect BoundsOf(std::string_view picture) {
        const auto showings = game.Pictures(picture);
        return showings.at(showings.size() - 1)->StageBounds();
    }

    DataDirectory files;
    Driver game;
    ScriptedGameService& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
};

} // namespace brisel
