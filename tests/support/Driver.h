#pragma once

#include "support/Harness.h"

namespace brisel {

class Main;

/// The real application on the headless runtime. A process holds one at a time, and the registries are static: a
/// test program puts them back after each test (see `RegistrySnapshot`), and a restart is `RunInChildProcess`.
///
///     Driver game;
///     game.Start();
///     game.TapPicture(AppAssetStore::popup_powerUpSelect_button_play);
///
/// Between the constructor and `Start`, a test may replace any of the runtime's service clients.
class Driver : public Harness {
public:
    explicit Driver(const HarnessOptions& options = {});
    ~Driver() override;

    /// Creates the application, without running a frame.
    void Launch();
    /// Launches, and runs through the loading screens to the first frame of the title.
    void Start();

private:
    std::unique_ptr<Main> _application;
};

} // namespace brisel
