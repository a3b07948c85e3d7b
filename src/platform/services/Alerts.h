#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisel::platform {

struct AlertButton {
    std::string label;
    /// Runs between frames once the alert has closed; may be empty.
    std::function<void()> onTap{};
    /// The answer that goes ahead with what the alert offers; a device may make it stand out.
    bool affirmative = false;
};

struct Alert {
    std::string title;
    std::string message;
    /// Without any, the alert has one button that dismisses it.
    std::vector<AlertButton> buttons{};
    /// The alert may also be closed unanswered, for a question that may be asked again: a device may give it a close
    /// control, and its back key then closes it so in place of giving an answer.
    bool closable = false;
};

/// The device's modal message dialog. Frames go on beneath it, and alerts raised together show in turn.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void Show(Alert alert) = 0;
};

} // namespace brisel::platform
