#pragma once

#include "appstructure/util/InfoBox.h"

namespace brisel {

/// Sends a result to the game service, and tells the player in an info box how that is going.
class SyncStatus : public InfoBox {
public:
    SyncStatus();

    /// Sends the level's score and the achievements: now, or as soon as the player signs in.
    void Submit();
    /// Also stops waiting. A later sign-in would find another level chosen, and send the score to its leaderboard.
    void RemoveFromDisplayList() override;

private:
    void Sync();
    void OnSyncFinished(const platform::Event& event);
    void StopWaiting();

    /// The game service's name.
    std::string _curPlatform;
};

} // namespace brisel
