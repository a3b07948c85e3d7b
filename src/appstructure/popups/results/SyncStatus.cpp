/*
 * Takes a result through sign-in, sending and the service's answer, and words each step in the
 * box. Submit either sends at once or leaves a listener that calls Sync on sign-in; Sync then
 * listens for the two outcomes, and the first to arrive ends the wait. The level and the score are
 * read when Sync runs, not when Submit does.
 */
#include "appstructure/popups/results/SyncStatus.h"

#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/social/GamesButton.h"

#include <array>

namespace brisel {

namespace {

constexpr int TEXT_SIZE = 25;
constexpr platform::Point BOX_SCALE{1, 0.6};
constexpr std::array SYNC_OUTCOMES{KVREvents::GAMES_FINISHED_SYNC, KVREvents::GAMES_FINISHED_SYNC_WITH_ERROR};

} // namespace

SyncStatus::SyncStatus()
    : InfoBox(AppAssetStore::popup_infobox_250, BOX_SCALE, TEXT_SIZE), _curPlatform(GamesButton::ServiceName()) {}

void SyncStatus::Submit() {
    if (Global::SocialGamingManagerRef->IsUserSignedIn()) {
        Sync();
        return;
    }
    SetInfo("Sign in to " + _curPlatform + " to submit your score and achievements to " + _curPlatform + "!");
    Global::StageRef->AddEventListener(KVREvents::GAMES_SIGNED_IN, {this, &SyncStatus::Sync});
}

void SyncStatus::RemoveFromDisplayList() {
    StopWaiting();
    InfoBox::RemoveFromDisplayList();
}

void SyncStatus::Sync() {
    // Drops the sign-in listener, so that a further sign-in does not send the result again.
    StopWaiting();
    SetInfo("Saving score and achievements to " + _curPlatform + " ...");
    Achievements::CheckAchievementProgress();

    const Player& player = *AppRegistry::CurrentPlayer;
    SocialGamingManager& service = *Global::SocialGamingManagerRef;
    service.BeginRequestCounting();
    service.UpdateHighScore(Leaderboards::GetLeaderboardID(player.CurrentLevel), static_cast<int>(player.LevelScore));
    service.SyncAchievements();
    service.EndRequestCounting();

    for (const std::string_view outcome : SYNC_OUTCOMES) {
        Global::StageRef->AddEventListener(outcome, {this, &SyncStatus::OnSyncFinished});
    }
}

// Both outcomes lead here, and the event's type tells which one it was.
void SyncStatus::OnSyncFinished(const platform::Event& event) {
    StopWaiting();
    const bool failed = event.type == KVREvents::GAMES_FINISHED_SYNC_WITH_ERROR;
    SetInfo("Score and achievements saved to " + _curPlatform + (failed ? "! Some errors occurred during save." : "!"));
}

// Takes off all three listeners, whichever of them are set, so it suits each stage of the wait.
// When Submit goes straight to Sync, there may be none.
void SyncStatus::StopWaiting() {
    Global::StageRef->RemoveEventListener(KVREvents::GAMES_SIGNED_IN, {this, &SyncStatus::Sync});
    for (const std::string_view outcome : SYNC_OUTCOMES) {
        Global::StageRef->RemoveEventListener(outcome, {this, &SyncStatus::OnSyncFinished});
    }
}

} // namespace brisel
