#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "platform/display/Shape.h"

namespace brisel {

/// The starry sky behind the title screen, under an invisible sheet as large as the stage.
class TitleBackground {
public:
    void CreateBackground();
    void AddToDisplayList();
    void RemoveFromDisplayList();
    void Update() {}

private:
    MobileBitmap _background;
    platform::Shape _overlay;
};

} // namespace brisel
