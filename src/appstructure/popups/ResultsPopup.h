#pragma once

#include "appstructure/popups/FramedPopup.h"
#include "appstructure/popups/results/ScoreRow.h"
#include "appstructure/popups/results/StarRow.h"
#include "appstructure/popups/results/SyncStatus.h"
#include "appstructure/social/GamesButton.h"
#include "appstructure/social/RatingQuestion.h"
#include "appstructure/social/ShareRow.h"

#include <cstdint>

namespace brisel {

/// The end-of-level screen. It shows the result that `Record` has kept: the score and the best, the stars, and the
/// game service's share. It leads on to the next level, to a retry or to the title, but not while new stars are still
/// flying in.
class ResultsPopup : public FramedPopup {
public:
    /// Whether the level was won; the game sets it just before it opens the popup.
    static inline bool Successful = false;

    ResultsPopup();

    /// Keeps the result of the level that has just ended, once: its best score, its stars, and for a player who is
    /// signed in, the game service's share. The game calls it before its end shows anything, and `Successful` is set
    /// by then, so that a player who quits at the chests or the results loses nothing.
    void Record();
    /// Moves the flying stars; the game calls it once a frame while the popup shows.
    void Update();

private:
    void CreateButtons();
    std::function<bool()> BusyTest() const;
    void Arrange();

    void ShowContent() override;
    void ShowScores();
    void ShowOutcome();
    void OnShown() override;
    void OnClose() override;

    void OnCloseTap() override;
    void OnNextTap();

    MobileSprite _column;
    MobileBitmap _heading;
    ScoreRow _levelScore;
    ScoreRow _bestScore;
    StarRow _stars;
    /// The level's best stars until this result.
    int _starsBefore = 0;
    /// The level's best score, this result included.
    std::int64_t _best = 0;
    ShareRow _shareRow;
    SyncStatus _syncStatus;
    MobileButton _menuButton;
    GamesButton _gamesButton;
    MobileButton _nextButton;
    RatingQuestion _ratingQuestion;
};

} // namespace brisel
