#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "KVR_Vantle/display/screens/LoadingScreen.h"
#include "KVR_Vantle/display/text/LoopingText.h"

namespace brisel {

/// A loading screen: a preloaded picture, and over it the word "Loading" with its growing dots.
class SplashScreen : public LoadingScreen {
public:
    void CreateLoadingScreen(int seconds) override;
    void AddToDisplayList() override;
    void Start() override;
    void RemoveFromDisplayList() override;
    /// Also frees the picture, and empties its entry in the asset table.
    void Delete() override;
    void Update() override;

protected:
    /// `textTop` is a fraction of the stage's height.
    SplashScreen(std::string_view& picturePath, platform::Rgb textColor, double textTop)
        : _picturePath(picturePath), _textColor(textColor), _textTop(textTop) {}

private:
    std::string_view& _picturePath;
    platform::Rgb _textColor;
    double _textTop;
    MobileBitmap _picture;
    LoopingText _loadingText;
};

} // namespace brisel
