#pragma once

#include "KVR_Vantle/state/StateClass.h"

#include <vector>

namespace brisel {

/// The state through which every level starts. It passes on to the game at once; going through it leaves and enters
/// the game afresh even when the game is the current state.
class GameSwitchboard : public StateBase {
public:
    GameSwitchboard();

    void Initialize() override;
    void Deactivate() override { _curStateIndex = 0; }

private:
    void OnStateChange();

    std::vector<StateClass> _states;
    std::size_t _curStateIndex = 0;
};

} // namespace brisel
