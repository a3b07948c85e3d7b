#pragma once

#include "KVR_Vantle/display/screens/PopupDisplay.h"
#include "platform/LocalTime.h"

#include <memory>
#include <string>
#include <string_view>

namespace brisel {

class PrizePanel;

/// The daily challenge: one objective a calendar day, whose prize is a mystery chest.
///
/// The bookkeeping is static, because it runs whether or not the popup shows; its state is in `AppRegistry`. The one
/// instance is the popup in which the player follows the challenge and claims the prize.
class PrizePopup : public PopupDisplay {
public:
    /// Sent on the stage when the player closes the popup.
    static constexpr std::string_view PRIZE_CLOSED = "prizeClosed";

    // The objectives, as indices into the lists of `AppRegistry`.
    static constexpr int PIECES = 0;
    static constexpr int OBJECTS = 1;
    static constexpr int PUZZLE = 2;

    PrizePopup();
    ~PrizePopup() override;

    void AddToDisplayList() override;
    void RemoveFromDisplayList() override;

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

private:
    static void IncrementPrize(int amount, int objective);
    static void UpdateTimer(const platform::LocalTime& now);
    static void ResetProgress(const platform::LocalTime& now);
    static void CheckPrizes();
    static void EarnPrize(int objective);
    static void ClaimPrizes();

    void ShowState();
    void DrawProgress();
    void OnPiecePrizeButton();
    void OnCloseTap();

    /// The date and the seconds field at the last check.
    static inline std::string prevDate;
    static inline int secLastFrame = 0;
    /// The time to midnight at the last check.
    static inline int _secondsLeft = 0;

    std::unique_ptr<PrizePanel> _panel;
};

} // namespace brisel
