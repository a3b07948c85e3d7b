#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "appstructure/misc/StarRating.h"
#include "appstructure/popups/FramedPopup.h"

#include <array>

namespace brisel {

/// The level card, shown before a level starts: its goal, its limit and the scores that earn its stars.
class LevelPreviewPopup : public FramedPopup {
public:
    LevelPreviewPopup();

private:
    /// A number of stars, and the score that earns them.
    struct Threshold {
        StarRating stars;
        MobileText score;

        void SetUp(int count, double scale);
    };

    double ContentScale() const;

    void ShowContent() override;
    void ShowGoal();
    void ShowThresholds();
    void OnClose() override;

    void OnPlayTap();
    void OnCloseTap() override;

    MobileText _goalText;
    std::array<Threshold, StarsManager::MAX_STARS> _thresholds;
    MobileButton _playButton;
};

} // namespace brisel
