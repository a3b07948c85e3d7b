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
    /// The number's empty margins do not count, so that rows can stand close together.
    platform::Rect LocalBounds() const override;

private:
    MobileBitmap _caption;
    MobileTextOutline _outline;
    MobileText _number;
};

} // namespace brisel
