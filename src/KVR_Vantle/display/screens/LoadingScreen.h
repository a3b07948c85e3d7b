#pragma once

#include "KVR_Vantle/util/StopWatch.h"

namespace brisel {

/// The base of the two screens that show, each for a set time, while the assets load.
class LoadingScreen {
public:
    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;
    virtual ~LoadingScreen() = default;

    virtual void CreateLoadingScreen(int seconds) { _timer.SetUpParameters(seconds); }
    virtual void AddToDisplayList() {}
    virtual void Start() { _timer.Start(); }
    virtual void RemoveFromDisplayList() {}
    virtual void Delete() { _timer.Delete(); }
    virtual void Update() { _timer.Update(); }

    /// True once the time has run out, and also before `Start`.
    bool Complete() const { return _timer.Complete; }

private:
    StopWatch _timer;
};

} // namespace brisel
