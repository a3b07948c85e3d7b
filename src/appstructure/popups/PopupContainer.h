/*
 * Owns one popup of each kind and hands it out by reference. The popup classes are only declared
 * here, so including this header does not pull in theirs.
 */
#pragma once

#include <memory>

namespace brisel {

// A caller that does more than pass a reference along must include that popup's own header.
class CreditsPopup;
class DifficultySelectPopup;
class FreeStuffPopup;
class InviteFriendsPopup;
class LevelPreviewPopup;
class LevelSelectPopup;
class MysteryBoxPopup;
class PausePopup;
class PowerUpSelectPopup;
class PrizeEarnedPopup;
class PrizePopup;
class ResultsPopup;

/// Builds every popup once and keeps it for the run. It is published only when all of them exist, so no popup's
/// constructor may reach another.
class PopupContainer {
public:
    PopupContainer();
    // Declared without a body, since an inline destructor would need the complete popup classes in
    // each file that includes this.
    ~PopupContainer();

    // The getters are const but return popups that can be changed, and the references stay valid
    // as long as the container lives.
    CreditsPopup& Credits() const { return *_creditsPopup; }
    DifficultySelectPopup& DifficultySelect() const { return *_difficultySelectPopup; }
    InviteFriendsPopup& InviteFriends() const { return *_inviteFriendsPopup; }
    FreeStuffPopup& FreeStuff() const { return *_freeStuffPopup; }
    LevelPreviewPopup& LevelPreview() const { return *_levelPreviewPopup; }
    LevelSelectPopup& LevelSelect() const { return *_levelSelectPopup; }
    MysteryBoxPopup& MysteryBox() const { return *_mysteryBox; }
    PausePopup& Pause() const { return *_pausePopup; }
    PowerUpSelectPopup& PowerUpSelect() const { return *_powerUpSelectPopup; }
    PrizeEarnedPopup& PrizeEarned() const { return *_prizeEarnedPopup; }
    PrizePopup& Prize() const { return *_prizePopup; }
    ResultsPopup& Results() const { return *_resultsPopup; }

private:
    // The const pointers cannot be reseated, which also makes the container impossible to copy or
    // move. Their order here sets the order of construction, and the reverse order of destruction.
    const std::unique_ptr<CreditsPopup> _creditsPopup;
    const std::unique_ptr<DifficultySelectPopup> _difficultySelectPopup;
    const std::unique_ptr<InviteFriendsPopup> _inviteFriendsPopup;
    const std::unique_ptr<FreeStuffPopup> _freeStuffPopup;
    const std::unique_ptr<LevelPreviewPopup> _levelPreviewPopup;
    const std::unique_ptr<LevelSelectPopup> _levelSelectPopup;
    const std::unique_ptr<MysteryBoxPopup> _mysteryBox;
    const std::unique_ptr<PausePopup> _pausePopup;
    const std::unique_ptr<PowerUpSelectPopup> _powerUpSelectPopup;
    const std::unique_ptr<PrizeEarnedPopup> _prizeEarnedPopup;
    const std::unique_ptr<PrizePopup> _prizePopup;
    const std::unique_ptr<ResultsPopup> _resultsPopup;
};

} // namespace brisel
