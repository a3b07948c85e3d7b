/*
 * Switches between states, building each on its first visit and finding it again by its exact
 * class later.
 */
#include "KVR_Vantle/state/StateManager.h"

#include <algorithm>

namespace brisel {

StateManager::~StateManager() {
    while (!_stateVector.empty()) {
        _stateVector.pop_back();
    }
}

void StateManager::ChangeState(const StateClass& stateClass) {
    if (_currentState != nullptr) {
        _currentState->Deactivate();
    }
    const auto kept =
        std::ranges::find_if(_stateVector, [&](const auto& state) { return stateClass.Matches(state.get()); });
    _currentState = kept != _stateVector.end() ? kept->get() : _stateVector.emplace_back(stateClass.Create()).get();
    // Comes last, so that a nested ChangeState finds the new state already current and deactivates
    // that one.
    _currentState->Initialize();
}

} // namespace brisel
