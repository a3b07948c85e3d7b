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
    /// Whether the level whose result `Record` kept last was won.
    static inline bool Successful = false;

    ResultsPopup();

    /// Keeps the result of the level that has just ended, won or lost, once: whether it was won, its best score and
    /// its stars. The game calls it before its end shows anything, so that a player who quits at the chests or the
    /// results loses nothing.
    void Record(bool won);
    /// Sends the kept result to the game service: the score and the achievements, for a player who is signed in or
    /// as soon as one signs in. The game calls it once after `Record`, in the same frame.
    void SubmitToGameService();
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
