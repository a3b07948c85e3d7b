/*
 * Tells whether the platform has a sharing client and sets it up; Initialize uses the client
 * without a null check.
 */
#include "KVR_Vantle/social/SocialShareManager.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace brisel {

bool SocialShareManager::IsSupported() const {
    return platform::Runtime::Get().GetServices().sharing != nullptr;
}

void SocialShareManager::Initialize() {
    platform::Runtime::Get().GetServices().sharing->Create();
}

} // namespace brisel
