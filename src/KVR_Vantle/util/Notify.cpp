/*
 * Hands a message to the platform's alert service; without that service the call does nothing.
 */
#include "KVR_Vantle/util/Notify.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace brisel {

void NotifyPlayer(std::string_view message) {
    if (const auto& alerts = platform::Runtime::Get().GetServices().alerts) {
        alerts->Show({"", std::string(message)});
    }
}

} // namespace brisel
