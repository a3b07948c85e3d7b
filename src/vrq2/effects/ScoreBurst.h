#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "KVR_Vantle/math/Vector2.h"
#include "vrq2/data/GameData.h"

namespace brisel {

/// A text that rises from where points were won, and fades as it goes.
class ScoreBurst : public MobileText {
public:
    ScoreBurst();

    /// Shows the text at `start`, in fractions of the stage, for `duration` seconds.
    void SetBurstParameters(Vector2 start, std::string_view text, platform::Rgb color,
                            double duration = GameData::SCOREBURST_LIFE);
    void Update();

private:
    /// Sets the text off from the night sky and the jewels beneath it.
    MobileTextOutline _rim;
    Vector2 _start;
    double _duration = 0;
    double _elapsed = 0;
    double _rise = 0;
};

} // namespace brisel
