#pragma once

#include "platform/services/local/ui/Pane.h"

#include <functional>

namespace brisel::platform {

/// A button centred on its origin, which sinks and darkens under the finger.
class PushButton : public Pane {
public:
    /// `label` may be empty. The button also takes the touches within `reach` of its picture.
    PushButton(Theme& theme, std::string_view picture, std::string_view label, std::function<void()> onTap,
               double reach = 0);

private:
    void OnPress() { ShowPressed(true); }
    void OnRelease() { ShowPressed(false); }
    void OnTap() { _onTap(); }
    void ShowPressed(bool pressed);

    Pane& _face;
    Image& _picture;
    std::function<void()> _onTap;
};

} // namespace brisel::platform
