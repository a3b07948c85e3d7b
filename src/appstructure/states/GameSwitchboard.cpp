/*
 * Steps through a list of states that holds just the game, entering the next one at each
 * `STATE_CHANGE` event.
 */
#include "appstructure/states/GameSwitchboard.h"

#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/state/StateManager.h"
#include "vrq2/BriselManager.h"

namespace brisel {

GameSwitchboard::GameSwitchboard() : _states{StateClass::Of<BriselManager>()} {
    Global::StageRef->AddEventListener(KVREvents::STATE_CHANGE, {this, &GameSwitchboard::OnStateChange});
}

void GameSwitchboard::Initialize() {
    Global::StateManagerRef->ChangeState(_states[_curStateIndex]);
}

void GameSwitchboard::OnStateChange() {
    // With one state, (0 + 1) % 1 is 0, so the event enters the game again.
    _curStateIndex = (_curStateIndex + 1) % _states.size();
    Global::StateManagerRef->ChangeState(_states[_curStateIndex]);
}

} // namespace brisel
