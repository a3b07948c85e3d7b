/*
 * Types a text out by comparing the shown part with the end text at each tick.
 */
#include "KVR_Vantle/display/text/LoopingText.h"

namespace brisel {

void LoopingText::CreateTextLoop(std::string_view startText, std::string_view endText, double tickSeconds) {
    _shownText = startText;
    _startText = startText;
    _endText = endText;
    _tick.SetUpParameters(tickSeconds);
}

void LoopingText::Update() {
    _tick.Update();
    if (!_tick.Complete) {
        return;
    }
    if (_shownText == _endText) {
        _shownText = _startText;
    } else if (_shownText.size() < _endText.size()) {
        // The shown length is the index of the next character. The start text must be a prefix of
        // the end text, or the lengths meet without a match and the text stops changing.
        _shownText += _endText[_shownText.size()];
    }
    SetText(_shownText);
    _tick.Replay();
}

} // namespace brisel
