#pragma once

#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "platform/display/PixelBuffer.h"

namespace brisel {

/// Maps the source art onto this device's screen, and gives the margins that layouts keep.
class DisplayUtils {
public:
    DisplayUtils();

    platform::Texture ScaleTexture(const platform::Texture& source, ScaleModeEnum scaleMode) const;
    static platform::Texture ScaleNone(const platform::Texture& source) { return source; }
    platform::Texture ScaleLetterBox(const platform::Texture& source) const;
    platform::Texture ScaleFit(const platform::Texture& source) const;

    double ScaleWidth() const { return _scaleWidth; }
    double ScaleHeight() const { return _scaleHeight; }
    double LetterBoxScale() const { return _letterBoxScale; }

    // The margins' inner edges, as fractions of the stage. All four lie equally far from the screen's edge.
    double TopMargin = 0.02;
    double BottomMargin() const { return 1 - TopMargin; }
    double LeftMargin() const;
    double RightMargin() const { return 1 - LeftMargin(); }

private:
    double _scaleWidth = 1;
    double _scaleHeight = 1;
    double _letterBoxScale = 1;
};

} // namespace brisel
