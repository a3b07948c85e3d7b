#pragma once

#include "vrq2/core/GameClock.h"

namespace brisel {

/// What shows above the board: the level's number, the score panel and the clock.
class BriselHUD {
public:
    /// Publishes the clock and the score text in `GameRegistry`.
    BriselHUD();

    /// Lays everything out for the current level. The board's frame must be in place.
    void Initialize();
    void AddToDisplayList();
    void RemoveFromDisplayList();
    void Update() { _clock.Update(); }
    void Delete() {}

private:
    void PlacePanel();
    void SetUpScoreLine(MobileText& label, std::string_view caption, MobileText& number, double line);
    void SetUpNumber(MobileText& number, int size, double inset, double line) const;
    void PlaceInPanel(MobileText& text, double left, double line) const;

    GameClock _clock;
    MobileBitmap _panel;
    MobileText _levelLabel;
    MobileText _score;
    // Score levels only.
    MobileText _currentLabel;
    MobileText _targetScore;
    MobileText _targetLabel;
};

} // namespace brisel
