#include "platform/services/local/ui/DialogQueue.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace brisel::platform {
namespace {

constexpr double DIMMING = 0.6;
/// The dimming reaches this many pixels from the centre, so that it also catches a drag that leaves the window.
constexpr double DIMMING_REACH = 30'000;

} // namespace

DialogQueue::DialogQueue(Runtime& runtime)
    : _runtime(runtime), _theme(runtime.GetPackage(), runtime.ScreenResolution()) {}

void DialogQueue::Show(Dialog dialog) {
    _waiting.push_back(std::move(dialog));
    ShowNext();
}

void DialogQueue::ShowNext() {
    if (_current || _waiting.empty()) {
        return;
    }
    _current = std::make_unique<Pane>(_theme);
    _current->x = std::round(_runtime.Overlay().stageWidth / 2);
    _current->y = std::round(_runtime.Overlay().stageHeight / 2);
    _current->graphics.FillRect({-DIMMING_REACH, -DIMMING_REACH, 2 * DIMMING_REACH, 2 * DIMMING_REACH}, 0, DIMMING);
    _waiting.front()(*_current, [this](std::function<void()> answer) { CloseCurrent(std::move(answer)); });
    _waiting.pop_front();
    _runtime.Overlay().AddChild(*_current);
}

void DialogQueue::CloseCurrent(std::function<void()> answer) {
    // The task belongs to the dialog, so a second answer in the same frame goes with it.
    _runtime.Post(*_current, [this, answer = std::move(answer)] {
        _current.reset();
        ShowNext();
        if (answer) {
            answer();
        }
    });
}

} // namespace brisel::platform
