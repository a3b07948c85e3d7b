/*
 * Creates one dialog queue and gives it to all four local services, so that their dialogs take
 * turns on the screen instead of covering each other.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalAlerts.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalRatingPrompt.h"
#include "platform/services/local/LocalSharing.h"

namespace brisel::platform {

void InstallLocalServices(Runtime& runtime) {
    const auto dialogs = std::make_shared<DialogQueue>(runtime);
    // Every device but iOS answers as Google Play Games.
    const GameService::Kind kind =
        runtime.GetDevice() == Device::IOS ? GameService::Kind::GAME_CENTER : GameService::Kind::GOOGLE_PLAY_GAMES;
    // The shared pointer keeps the queue alive after this function, for as long as a service holds
    // it.
    runtime.GetServices() = {
        .alerts = std::make_unique<LocalAlerts>(dialogs),
        .games = std::make_unique<LocalGameService>(runtime, dialogs, kind),
        .sharing = std::make_unique<LocalSharing>(runtime, dialogs),
        .rating = std::make_unique<LocalRatingPrompt>(runtime, dialogs, BRISEL_VERSION),
    };
}

} // namespace brisel::platform
