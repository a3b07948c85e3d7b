#pragma once

#include "KVR_Vantle/social/FacebookManager.h"
#include "KVR_Vantle/social/TwitterManager.h"

namespace brisel {

/// The device's sharing client, and the two networks that the application reaches through it.
class SocialShareManager {
public:
    bool IsSupported() const;
    /// Only where `IsSupported`, and before the networks are initialised.
    void Initialize();

    FacebookManager Facebook;
    TwitterManager Twitter;
};

} // namespace brisel
