#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "appstructure/popups/FramedPopup.h"
#include "platform/LocalTime.h"

#include <chrono>
#include <string>
#include <string_view>

namespace brisel {

/// The daily challenge: one objective a calendar day, whose prize is a mystery chest.
///
/// The bookkeeping is static, because it runs whether or not the popup shows; its state is in `AppRegistry`. The one
/// instance is the popup in which the player follows the challenge and claims the prize.
class PrizePopup : public FramedPopup {
public:
    /// Sent on the stage when the player closes the popup.
    static constexpr std::string_view PRIZE_CLOSED = "prizeClosed";

    // The objectives, as indices into the lists of `AppRegistry`.
    static constexpr int PIECES = 0;
    static constexpr int OBJECTS = 1;
    static constexpr int PUZZLE = 2;

    PrizePopup();

    /// Needs the player and the popups to exist.
    static void LoadPrizeData();
    static void WritePrizeData();

    /// The state in front calls this once a frame. It checks the challenge once a second, and moves the chests or
    /// the prize banner while they show.
    static void Update();

    static void IncrementPieces(int amount = 1) { IncrementPrize(amount, PIECES); }
    static void IncrementObjects(int amount = 1) { IncrementPrize(amount, OBJECTS); }
    static void IncrementPuzzlePieces(int amount = 1) { IncrementPrize(amount, PUZZLE); }

    /// Whether some prize has been earned and not yet claimed.
    static bool IsClaimPending();

    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState();

private:
    /// The length of a full bar, in widths of the prize frame.
    static constexpr double BAR_BASE_SCALE = 0.9;
    static constexpr int OBJECTIVE_FONT_SIZE = 35;

    static void IncrementPrize(int amount, int objective);
    static void UpdateTimer(const platform::LocalTime& now);
    static void ResetProgress(const platform::LocalTime& now);
    static void CheckPrizes();
    static void EarnPrize(int objective);
    static void ClaimPrizes();

    void CreateTexts();
    void CreateChallenge();
    void ShowContent() override;
    void OnShown() override;
    void ShowState();
    void DrawCountdown(bool claimed);
    void DrawProgress();
    void OnPiecePrizeButton();
    void OnCloseTap() override;

    /// The date and the seconds field at the last check.
    static inline std::string prevDate;
    static inline int secLastFrame = 0;
    /// As of the last check.
    static inline std::chrono::seconds _timeToMidnight{};

    /// Holds the widgets below. They are hidden rather than removed, so that one which returns at midnight cannot
    /// land in front of a popup opened since.
    SpriteObject _content;
    MobileText _text;
    MobileText _timeLeftLabel;
    MobileText _timeLeft;
    MobileButton _piecesPrizeButton;

    /// Holds the widgets of today's objective.
    SpriteObject _challenge;
    MobileText _dailyChallengeLabel;
    MobileBitmap _prizeBorder1;
    MobileText _objectiveLabel;
    MobileText _objectiveProgress;
    MobileBitmap _pieceBarBack;
    MobileBitmap _objectiveBar;
};

} // namespace brisel
