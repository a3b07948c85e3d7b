#pragma once

#include "KVR_Vantle/display/text/MobileText.h"

namespace brisel {

/// Shows the number of frames in each second. It counts only while it is on display.
class FPSDisplay {
public:
    FPSDisplay();

    void AddToDisplayList();
    void RemoveFromDisplayList();
    void Update();

    /// A count below this shows in red.
    int CriticalFPS = 10;

private:
    void Show(std::string_view text);

    MobileText _text;
    int _frameCount = 0;
    double _time = 0;
};

} // namespace brisel
