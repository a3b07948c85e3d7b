/*
 * Counts the calls of Update while the text is on display and shows the total once a second has
 * built up. Update must therefore run once per frame.
 */
#include "KVR_Vantle/util/FPSDisplay.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/util/GameTimer.h"

namespace brisel {
namespace {

constexpr int TEXT_SIZE = 50;
constexpr double INTERVAL_SECONDS = 1;

} // namespace

FPSDisplay::FPSDisplay() {
    _text.SetParameters();
    _text.SetSize(TEXT_SIZE);
    _text.SetBackground(Consts::Color::White);
}

void FPSDisplay::AddToDisplayList() {
    if (!_text.IsActive) {
        _text.AddToDisplayList(Global::TopDisplayLayerRef);
        Show("");
    }
}

void FPSDisplay::RemoveFromDisplayList() {
    _text.RemoveFromDisplayList();
    Show("");
}

void FPSDisplay::Update() {
    if (!_text.IsActive) {
        return;
    }
    ++_frameCount;
    // With frames of 0.25 seconds, four updates raise the count from -1 to 3 and the time to 1.
    // The fifth makes the count 4, shows it and starts over.
    if (_time < INTERVAL_SECONDS) {
        _time += Global::GameTimerRef->ElapsedSeconds();
    } else {
        _text.SetTextColor(_frameCount < CriticalFPS ? Consts::Color::Red : Consts::Color::Black);
        Show(std::to_string(_frameCount));
    }
}

void FPSDisplay::Show(std::string_view text) {
    _text.SetText(text);
    // The frame that shows a count adds no time, so it is not counted.
    _frameCount = -1;
    _time = 0;
}

} // namespace brisel
