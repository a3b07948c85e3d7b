#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"

#include <cstdint>

namespace brisel {

/// A caption picture followed by an outlined number. The pair stays centred on the row's origin.
class ScoreRow : public SpriteObject {
public:
    explicit ScoreRow(std::string_view captionTexture);

    void SetScore(std::int64_t score);
    /// Without the empty margins of the caption and the number, so that the row is placed by what shows.
    platform::Rect LocalBounds() const override;

private:
    MobileBitmap _caption;
    MobileTextOutline _outline;
    MobileText _number;
};

} // namespace brisel
