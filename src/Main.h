#pragma once

#include "KVR_Vantle/MobileGame.h"

namespace brisel {

/// Fills the framework's settings. It is the first base of `Main` because `MobileGame` checks them as it is built.
class MainSettings {
protected:
    MainSettings();
};

/// The application: the framework, set up to run Brisel. It needs a `platform::Runtime` for its whole life.
class Main : private MainSettings, public MobileGame {
public:
    Main();

private:
    void OnDeactivate();
    void OnActivate();
    /// Puts the running level behind the pause popup, unless it is paused already or its end has begun.
    static void PauseRunningLevel();
};

} // namespace brisel
