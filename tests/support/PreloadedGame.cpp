/*
 * Launches the application with a scripted rating client and no game service, and runs it to just
 * short of the end of its loading screens. `Start` then puts in the local services, creates them,
 * and goes on to the title.
 */
#include "support/PreloadedGame.h"

#include "KVR_Vantle/Global.h"
#include "appstructure/misc/Achievements.h"
#include "platform/services/local/LocalServices.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"

namespace brisel {

PreloadedGame::PreloadedGame(const HarnessOptions& options)
    : _game(options), _rating(Install<ScriptedRating>(_game.GetRuntime().GetServices().rating)) {
    // The device's own clients would open their databases at the launch.
    _game.GetRuntime().GetServices().games.reset();
    _game.Launch();
    _game.WaitUntil([] { return Global::AppStarted; });
    _game.Wait(Global::CompanyLoadingScreenTime + Global::GameLoadingScreenTime - 1);
}

Harness& PreloadedGame::Start() {
    // Copied first, since `_rating` refers to the scripted client whose place the local services
    // take.
    const platform::RatingSettings settings = _rating.settings;
    platform::InstallLocalServices(_game.GetRuntime());
    const platform::Services& services = _game.GetRuntime().GetServices();
    services.games->Create(Achievements::Catalogue());
    services.rating->Create(settings);
    menus::AwaitTitle(_game);
    return _game;
}

} // namespace brisel
