/*
 * Shows alerts by wrapping each one in an AlertDialog and passing it to a dialog queue, whose
 * ownership it shares with others.
 */
#pragma once

#include "platform/services/local/ui/AlertDialog.h"

namespace brisel::platform {

/// Alerts inside the game's own window.
class LocalAlerts : public Alerts {
public:
    explicit LocalAlerts(std::shared_ptr<DialogQueue> dialogs) : _dialogs(std::move(dialogs)) {}

    void Show(Alert alert) override { _dialogs->Show(AlertDialog(std::move(alert))); }

private:
    std::shared_ptr<DialogQueue> _dialogs;
};

} // namespace brisel::platform
