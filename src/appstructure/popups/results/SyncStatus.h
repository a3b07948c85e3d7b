#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/object/base/SpriteObject.h"

namespace brisel {

/// Sends a result to the game service, and tells the player in an info box how that is going.
class SyncStatus : public SpriteObject {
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
    void SetInfo(std::string_view info);

    /// The game service's name.
    std::string _curPlatform;
    MobileBitmap _box;
    MobileText _text;
};

} // namespace brisel
