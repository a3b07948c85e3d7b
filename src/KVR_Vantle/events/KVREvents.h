#pragma once

#include "KVR_Vantle/util/StaticClass.h"

#include <string_view>

namespace brisel {

/// The names of the framework's events. They are sent on the stage unless stated otherwise.
class KVREvents {
public:
    STATIC_CLASS(KVREvents, "The KVREvents should not be instantiated.");

    static constexpr std::string_view ACHIEVEMENT_SYNC_FAILED = "achievementSyncFailed";
    /// Sent on the `BitmapAnimator`.
    static constexpr std::string_view ANIMATION_COMPLETE = "animationComplete";
    static constexpr std::string_view AUDIO_LOADING_COMPLETE = "audioLoadingComplete";
    static constexpr std::string_view FORCE_ACHIEVEMENT_SYNC = "forceAchievementSync";
    static constexpr std::string_view GAMES_FINISHED_SYNC = "gamesFinishedSync";
    static constexpr std::string_view GAMES_FINISHED_SYNC_WITH_ERROR = "gamesFinishedSyncWithError";
    static constexpr std::string_view GAMES_SIGNED_IN = "gamesSignedIn";
    static constexpr std::string_view GAMES_SIGNED_OUT = "gamesSignedOut";
    /// A view of the game service that was asked for has closed, or will not open.
    static constexpr std::string_view GAMES_VIEW_CLOSED = "gamesViewClosed";
    static constexpr std::string_view STATE_CHANGE = "stateChange";
    /// Sent on the `StopWatch`.
    static constexpr std::string_view STOP_WATCH_COMPLETE = "stopWatchComplete";
    static constexpr std::string_view TEXTURE_LOADING_COMPLETE = "textureLoadingComplete";
};

} // namespace brisel
