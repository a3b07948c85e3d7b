#pragma once

#include "platform/services/Services.h"
#include "platform/services/local/LocalServices.h"
#include "support/Dialogs.h"

namespace brisel {

/// A runtime with the desktop's clients and no application.
struct LocalDevice : Harness {
    explicit LocalDevice(const HarnessOptions& options = {}) : Harness(options) {
        platform::InstallLocalServices(GetRuntime());
    }

    platform::Services& Clients() { return GetRuntime().GetServices(); }
};

/// Counts the touches that reach what it listens on.
struct TouchCounter : platform::Tracked {
    void OnTouch() { ++touches; }
    int touches = 0;
};

} // namespace brisel
