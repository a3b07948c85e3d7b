#pragma once

#include "platform/Tracked.h"

namespace brisel {

/// A state of the application. It is built on its first entry and kept, so its constructor is its one-time set-up.
class StateBase : public platform::Tracked {
public:
    virtual ~StateBase() = default;

    /// On every entry.
    virtual void Initialize() {}
    /// On every exit. Unless overridden, it clears the stage and the registered objects of the top layer.
    virtual void Deactivate();
    /// Once a frame while the state is current and the application is in front.
    virtual void Update() {}
    virtual void Delete() {}
};

} // namespace brisel
