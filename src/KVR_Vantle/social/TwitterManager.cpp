/*
 * Opens Twitter pages as plain links and posts through the platform's tweet sheet, without a login
 * or any state of its own.
 */
#include "KVR_Vantle/social/TwitterManager.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/util/Notify.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace brisel {

void TwitterManager::Initialize() {
    if (const auto& client = platform::Runtime::Get().GetServices().sharing) {
        // A finished sheet needs no answer.
        client->onTweetSheetFinished = [] {};
    }
}

void TwitterManager::OpenPage(std::string_view address) {
    Global::OpenURL(address);
}

void TwitterManager::PostTweet(std::string_view text) {
    const auto& client = platform::Runtime::Get().GetServices().sharing;
    // The null test has to come first; a missing client and a missing sheet both end in the same
    // message.
    if (client && client->IsTweetSheetAvailable()) {
        client->ShowTweetSheet(text);
    } else {
        NotifyPlayer("Your device does not currently support Twitter.");
    }
}

} // namespace brisel
