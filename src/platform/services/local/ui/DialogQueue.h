#pragma once

#include "platform/services/local/ui/Pane.h"

#include <deque>
#include <functional>
#include <memory>

namespace brisel::platform {

class Runtime;

/// Shows modal dialogs one at a time, in the order in which they were raised, over a dimmed screen.
class DialogQueue {
public:
    /// Closes a dialog between frames, and then runs its answer, which may be empty. Only the first call counts.
    using Close = std::function<void(std::function<void()> answer)>;
    /// Fills a pane whose origin is the centre of the screen, when the dialog's turn has come.
    using Dialog = std::function<void(Pane& pane, const Close& close)>;

    explicit DialogQueue(Runtime& runtime);

    void Show(Dialog dialog);

private:
    void ShowNext();
    void CloseCurrent(std::function<void()> answer);

    Runtime& _runtime;
    Theme _theme;
    std::deque<Dialog> _waiting;
    std::unique_ptr<Pane> _current;
};

} // namespace brisel::platform
