#include "vrq2/effects/ScoreBurst.h"

#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/repositories/AppAssetStore.h"

namespace brisel {
namespace {

/// In fractions of the stage's height.
constexpr double RISE_PER_FRAME = 0.0005;

} // namespace

ScoreBurst::ScoreBurst() {
    touchable = false;
    SetParameters(AppAssetStore::font_general, GameData::SCOREBURST_SIZE, 0, platform::TextAlign::CENTER,
                  platform::AutoSize::CENTER);
}

void ScoreBurst::SetBurstParameters(Vector2 start, std::string_view text, platform::Rgb color, double duration) {
    _start = start;
    _duration = duration;
    _elapsed = 0;
    _rise = 0;
    alpha = 1;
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
    if (_elapsed >= _duration) {
        RemoveFromDisplayList();
        return;
    }
    _rise += RISE_PER_FRAME;
    SetPosition(_start.X - RHalfWidth(), _start.Y - _rise - RHalfHeight());
    alpha = 1 - _elapsed / _duration;
}

} // namespace brisel
