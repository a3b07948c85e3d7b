/*
 * Brings the real application up on the harness's runtime: the constructor installs the local
 * services, and starting creates `Main` and runs frames until a state is current.
 */
#include "support/Driver.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/state/StateManager.h"
#include "Main.h"
#include "platform/services/local/LocalServices.h"

#include <stdexcept>

namespace brisel {

Driver::Driver(const HarnessOptions& options) : Harness(options) {
    platform::InstallLocalServices(GetRuntime());
}

Driver::~Driver() = default;

void Driver::Launch() {
    _application = std::make_unique<Main>();
}

void Driver::Start() {
    Launch();
    // The flag comes first, so the state manager is not touched before the application has
    // started.
    if (!WaitUntil([] { return Global::AppStarted && Global::StateManagerRef->CurrentState() != nullptr; })) {
        throw std::runtime_error("The application did not get past its loading screens.");
    }
}

} // namespace brisel
