/*
 * Works out once, from the screen or stage size, how far source art must be stretched, and
 * resamples textures by those factors. The stage must exist before construction, and a later
 * change of its size does not alter the factors.
 */
#include "KVR_Vantle/display/DisplayUtils.h"

#include "KVR_Vantle/Global.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace brisel {
namespace {

/// Cuts toward zero, but lets a product that is whole in exact arithmetic stay whole: a background scaled by
/// 1000 / 960 must not come out one row short of the screen.
int ScaledLength(int length, double factor) {
    constexpr double ROUNDING_ERROR = 1e-9;
    return static_cast<int>(length * factor + ROUNDING_ERROR);
}

platform::Texture Scale(const platform::Texture& source, double across, double down) {
    return platform::Resample(source, {ScaledLength(source->Width(), across), ScaledLength(source->Height(), down)});
}

} // namespace

DisplayUtils::DisplayUtils() {
    const platform::Stage& stage = *Global::StageRef;
    const platform::Size screen = platform::Runtime::Get().ScreenResolution();
    _scaleWidth = (Global::IsiOS() ? screen.width : stage.stageWidth) / Global::SourceWidth;
    _scaleHeight = (Global::IsiOS() ? screen.height : stage.stageHeight) / Global::SourceHeight;
    // A wide stage scales both axes by height and a tall or square one by width, so the art keeps
    // its proportions.
    _letterBoxScale = stage.stageWidth > stage.stageHeight ? _scaleHeight : _scaleWidth;
}

platform::Texture DisplayUtils::ScaleTexture(const platform::Texture& source, ScaleModeEnum scaleMode) const {
    switch (scaleMode) {
    case ScaleModeEnum::NONE:
        return ScaleNone(source);
    case ScaleModeEnum::LETTERBOX:
        return ScaleLetterBox(source);
    case ScaleModeEnum::EXACT_FIT:
        return ScaleFit(source);
    }
    // Reached only by a value outside the three modes.
    return nullptr;
}

platform::Texture DisplayUtils::ScaleLetterBox(const platform::Texture& source) const {
    return Scale(source, _letterBoxScale, _letterBoxScale);
}

platform::Texture DisplayUtils::ScaleFit(const platform::Texture& source) const {
    return Scale(source, _scaleWidth, _scaleHeight);
}

double DisplayUtils::LeftMargin() const {
    // Converts the top margin to a fraction of the width. On a stage of 1920 by 1080, 0.02 becomes
    // 0.01125, which is 21.6 pixels either way.
    return TopMargin * Global::StageRef->stageHeight / Global::StageRef->stageWidth;
}

} // namespace brisel
