#pragma once

#include "KVR_Vantle/state/StateClass.h"

#include <vector>

namespace brisel {

/// Keeps the application in exactly one state.
class StateManager {
public:
    StateManager() = default;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;
    /// Destroys the states newest first, since a later one builds on the set-up of the earlier ones.
    ~StateManager();

    /// Leaves the current state, even for itself, and enters the one of that class. That state's `Initialize` may
    /// change state again.
    void ChangeState(const StateClass& stateClass);

    template <class State>
    void ChangeState() {
        ChangeState(StateClass::Of<State>());
    }

    /// Null until the first change.
    StateBase* CurrentState() const { return _currentState; }

private:
    std::vector<std::unique_ptr<StateBase>> _stateVector;
    StateBase* _currentState = nullptr;
};

} // namespace brisel
