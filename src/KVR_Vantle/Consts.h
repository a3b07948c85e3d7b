#pragma once

#include "KVR_Vantle/enums/ColorEnum.h"
#include "KVR_Vantle/enums/DisplayListEnum.h"
#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "KVR_Vantle/util/StaticClass.h"

namespace brisel {

/// The framework's enumerations, as in `Consts::Color::Gold` and `Consts::ScaleMode::LETTERBOX`.
class Consts {
public:
    STATIC_CLASS(Consts, "The Consts should not be instantiated.");

    using Color = ColorEnum;
    using DisplayList = DisplayListEnum;
    using ScaleMode = ScaleModeEnum;
};

} // namespace brisel
