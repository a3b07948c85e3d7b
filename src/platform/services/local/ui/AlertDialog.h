#pragma once

#include "platform/services/Alerts.h"
#include "platform/services/local/ui/DialogQueue.h"

namespace brisel::platform {

/// An alert's title, wrapped message and buttons on a panel just high enough for them.
DialogQueue::Dialog AlertDialog(Alert alert);

} // namespace brisel::platform
