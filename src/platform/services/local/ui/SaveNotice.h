#pragma once

#include "platform/services/local/ui/Pane.h"
#include "platform/storage/UnsavedChanges.h"

#include <memory>
#include <optional>

namespace brisel::platform {

class Stage;

/// A small panel in the top left corner, in front of every screen and dialog, that says that progress cannot be
/// saved, and why. Touches pass through it, so it never stands in the way of play.
class SaveNotice {
public:
    SaveNotice(Package& package, Stage& overlay);
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    ~SaveNotice();

    /// Once a frame: shows the failure, or nothing once every change has landed.
    void Show(std::optional<SaveFailure> failure);

private:
    void Build(SaveFailure failure);

    Stage& _overlay;
    Theme _theme;
    std::optional<SaveFailure> _shown;
    std::unique_ptr<Pane> _panel;
};

} // namespace brisel::platform
