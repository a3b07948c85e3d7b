#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/util/StopWatch.h"

namespace brisel {

/// A text that grows by one character at every tick, from a start text to an end text, and then starts over.
class LoopingText : public MobileText {
public:
    /// Shows nothing by itself.
    void CreateTextLoop(std::string_view startText, std::string_view endText, double tickSeconds);
    void Start() { _tick.Start(); }
    void Update();

private:
    std::string _shownText;
    std::string _startText;
    std::string _endText;
    StopWatch _tick;
};

} // namespace brisel
