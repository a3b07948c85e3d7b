#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "KVR_Vantle/input/MobileButton.h"
#include "appstructure/popups/AppPopup.h"
#include "platform/Tween.h"

#include <vector>

namespace brisel {

/// Hands out the chests that the player is owed, one after the other, on a screen of its own. Each holds a power-up,
/// which is granted and saved as the chests appear, and revealed when its chest has been tapped open.
///
/// Opening it counts the chests of a claim when `AppRegistry::PrizeTapped` is set, and those of a level end otherwise:
/// the level's marks, and the chest of a first three-star score that `CountThreeStarChest` has counted. For a level
/// end that is owed none, it closes again at once.
class MysteryBoxPopup : public AppPopup {
public:
    MysteryBoxPopup();

    /// Judges from the level's stars as they stand whether the score that has just ended the level is its first of
    /// three stars, and so earns a chest at the next opening; says whether it does. The level's end asks before it
    /// keeps its result, which gives the level those stars, and opens the chests after, so that no prize is saved
    /// before the stars that earned it.
    bool CountThreeStarChest();
    void Update();

private:
    /// What the present chest is doing, in the order in which it does it.
    enum class Phase { GROWING, AWAITING_TAP, OPENING, REVEALING, AWAITING_NEXT, FADING };

    void CreateBox();
    void CreateInfoText();

    void OnOpen() override;
    void OnClose() override;

    void GrantPrizes();
    void GrowBox();
    void SetBoxScale(double scale);
    void OnBoxTweenComplete();
    void OnBoxTap();
    void OnBoxAnimationComplete();
    void Reveal();
    void PosePrize();
    void OnContinueTap();
    void Fade();
    void Finish();

    /// Holds all the rest.
    SpriteObject _screen;
    MobileBitmap _background;
    MobileSprite _box;
    platform::Tween _boxTween;
    MobileTextOutline _infoTextOutline;
    MobileText _infoText;
    MobileButton _continueBtn;
    MobileBitmap _powerupIcon;

    Phase _phase = Phase::GROWING;
    /// A first three-star score has earned a chest for the next opening of a level end.
    bool _threeStarChest = false;
    /// The chests still to show, the present one included.
    int _numBoxes = 0;
    /// The prize of each chest of this opening, as indices into `MysteryBoxData::MysteryBoxPrizes`.
    std::vector<int> _prizes;
    /// The present chest's.
    int _boxPrize = 0;
    int _revealFrames = 0;
};

} // namespace brisel
