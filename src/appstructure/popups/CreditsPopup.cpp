/*
 * Builds the scrolling credits once, sized to the frame, and ties an achievement to each opening.
 * ShowContent queues it before the view goes up; OnShown, which runs once the close control is in
 * place, checks progress and then syncs.
 */
#include "appstructure/popups/CreditsPopup.h"

#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/repositories/AppAssetStore.h"

#include <cmath>

namespace brisel {

namespace {

/// The part of the frame's height that the view fills.
constexpr double VIEW_SHARE = 0.95;

} // namespace

CreditsPopup::CreditsPopup() : FramedPopup(NORMAL_DIMMING, CloseControl::PAIR_WITH_QUIET_AREA) {
    _credits.ApplyTexture(AppAssetStore::popup_credits);

    const platform::Rect frame = FrameBounds();
    const double height = std::round(frame.height * VIEW_SHARE);
    // The height is passed as a share of the stage: a frame of 800 on a stage of 1000 gives 760,
    // passed as 0.76.
    _view.SetParameters(_credits.RWidth(), height / Global::StageRef->stageHeight);
    _view.AddItem(_credits);
    _view.x = std::round(frame.Center().x - _credits.Width() / 2);
    _view.y = std::round(frame.Center().y - height / 2);
}

void CreditsPopup::ShowContent() {
    Global::SocialGamingManagerRef->QueueNewAchievement(Achievements::AWESOME_DUDES);
    Show(_view);
}

void CreditsPopup::OnShown() {
    Achievements::CheckAchievementProgress();

    SocialGamingManager& games = *Global::SocialGamingManagerRef;
    games.BeginRequestCounting();
    games.SyncAchievements();
    games.EndRequestCounting();
}

} // namespace brisel
