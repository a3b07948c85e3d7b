#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/object/base/SpriteObject.h"

namespace brisel {

/// A panel with a few sentences in the device font, wrapped and centred in it.
class InfoBox : public SpriteObject {
public:
    InfoBox(std::string_view texture, platform::Point pictureScale, int textSize);

    void SetInfo(std::string_view info);

private:
    MobileBitmap _box;
    MobileText _text;
};

} // namespace brisel
