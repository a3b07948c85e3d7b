/*
 * Creates the popups and destroys them, in the one place that needs their full class definitions.
 */
#include "appstructure/popups/PopupContainer.h"

#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/DifficultySelectPopup.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PowerUpSelectPopup.h"
#include "appstructure/popups/PrizeEarnedPopup.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"

namespace brisel {

// Construction follows the order of the members in the class, not of this list. The mystery box is
// built before the power-up card, whose constructor fills PowerUpData, so the box may read that
// table only later, when a chest opens.
PopupContainer::PopupContainer()
    : _creditsPopup(std::make_unique<CreditsPopup>()),
      _difficultySelectPopup(std::make_unique<DifficultySelectPopup>()),
      _inviteFriendsPopup(std::make_unique<InviteFriendsPopup>()),
      _freeStuffPopup(std::make_unique<FreeStuffPopup>()),
      _levelPreviewPopup(std::make_unique<LevelPreviewPopup>()),
      _levelSelectPopup(std::make_unique<LevelSelectPopup>()),
      _mysteryBox(std::make_unique<MysteryBoxPopup>()),
      _pausePopup(std::make_unique<PausePopup>()),
      _powerUpSelectPopup(std::make_unique<PowerUpSelectPopup>()),
      _prizeEarnedPopup(std::make_unique<PrizeEarnedPopup>()),
      _prizePopup(std::make_unique<PrizePopup>()),
      _resultsPopup(std::make_unique<ResultsPopup>()) {}

// Defaulted here because unique_ptr can delete a popup only where its class is complete.
PopupContainer::~PopupContainer() = default;

} // namespace brisel
