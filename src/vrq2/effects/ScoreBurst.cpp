/*
 * Shows a rimmed text that climbs by a fixed step per frame and fades over a set time.
 * SetBurstParameters restarts both, so one object serves burst after burst, and Update takes the
 * text away at the end.
 */
#include "vrq2/effects/ScoreBurst.h"

#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/repositories/AppAssetStore.h"

namespace brisel {
namespace {

/// In fractions of the stage's height.
constexpr double RISE_PER_FRAME = 0.0005;

/// Goes by red and green alone, since blue adds next to nothing to how bright a colour looks.
bool IsDark(platform::Rgb color) {
    constexpr platform::Rgb CHANNEL = 0xFF;
    // Pure blue sums to 0 and counts as dark, so it gets a white rim; yellow sums to 510 and gets
    // a black one.
    return (color >> 16 & CHANNEL) + (color >> 8 & CHANNEL) <= 0x80;
}

} // namespace

ScoreBurst::ScoreBurst() {
    touchable = _rim.touchable = false;
    _rim.SetWeight(1);
    LinkOutline(_rim);
    SetParameters(AppAssetStore::font_general, GameData::SCOREBURST_SIZE, 0, platform::TextAlign::CENTER,
                  platform::AutoSize::CENTER);
}

void ScoreBurst::SetBurstParameters(Vector2 start, std::string_view text, platform::Rgb color, double duration) {
    _start = start;
    _duration = duration;
    _elapsed = 0;
    _rise = 0;
    alpha = 1;
    _rim.SetColor(IsDark(color) ? ColorEnum::White : ColorEnum::Black);
    SetTextColor(color);
    SetText(text);
    SetPosition(start.X, start.Y);
    AddToDisplayList();
}

void ScoreBurst::Update() {
    if (!IsActive) {
        return;
    }
    _elapsed += Global::GameTimerRef->ElapsedSeconds();
    // Leaving before the fade is worked out keeps alpha above zero.
    if (_elapsed >= _duration) {
        RemoveFromDisplayList();
        return;
    }
    _rise += RISE_PER_FRAME;
    alpha = 1 - _elapsed / _duration;
    // Worked out afresh from the start point, so that the text stays centred on it while it rises.
    SetPosition(_start.X - RHalfWidth(), _start.Y - _rise - RHalfHeight());
}

} // namespace brisel
