/*
 * Moves a banner down into view, holds it for a timed pause and moves it back up. Opening sets the
 * text and the starting position, and Update then does one step a call, with the step count
 * telling when a slide has ended.
 */
#include "appstructure/popups/PrizeEarnedPopup.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameAssetStore.h"

namespace brisel {
namespace {

constexpr int FONT_SIZE = 35;

} // namespace

PrizeEarnedPopup::PrizeEarnedPopup() : AppPopup(NO_DIMMING) {
    _background.ApplyTexture(AppAssetStore::prize_border);
    _background.AddToDisplayList(&_container);

    layout::StyleText(_text, layout::ArtTextSize(FONT_SIZE));
    _text.touchable = false;
    _text.AddToDisplayList(&_container);

    _removalTimer.SetUpParameters(DISPLAY_TIME);
}

// Raising the moving flag also cuts short a hold or a slide out when the banner is opened again.
void PrizeEarnedPopup::OnOpen() {
    _text.SetText(AppRegistry::prizeEarnedText);
    layout::PlaceCenter(_text, _background.Bounds().Center());
    SlideTo(SLIDE_STEPS);
    Show(_container);
    _moving = true;
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_mystery_box_found);
}

void PrizeEarnedPopup::Update() {
    _removalTimer.Update();
    // The slide in is tested first, so a timer still complete from an earlier showing cannot send
    // the banner out early.
    if (_moving) {
        SlideTo(_stepsAboveTop - 1);
        if (_stepsAboveTop == 0) {
            _moving = false;
            _removalTimer.Reset(DISPLAY_TIME);
            _removalTimer.Start();
        }
    } else if (_removalTimer.Complete) {
        SlideTo(_stepsAboveTop + 1);
        if (_stepsAboveTop == SLIDE_STEPS) {
            Close();
        }
    }
}

void PrizeEarnedPopup::SlideTo(int stepsAboveTop) {
    _stepsAboveTop = stepsAboveTop;
    // Negative y lies above the top edge. Twenty steps hide the whole banner, ten leave half of it
    // showing, and zero puts it in place.
    _container.y = -stepsAboveTop * MOVE_SPEED * _background.Height();
}

} // namespace brisel
