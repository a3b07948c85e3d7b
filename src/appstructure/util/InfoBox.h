#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/object/base/SpriteObject.h"

namespace brisel {

/// A panel with a few sentences in the device font, wrapped and centred in it.
class InfoBox : public SpriteObject {
public:
    /// `squash` scales the picture's height.
    InfoBox(std::string_view texture, int textSize, double squash = 1);

    void SetInfo(std::string_view info);

private:
    MobileBitmap _box;
    MobileText _text;
};

} // namespace brisel
