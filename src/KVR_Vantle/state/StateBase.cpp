/*
 * Supplies the default exit from a state, clearing the top layer's registered objects first and
 * the stage second.
 */
#include "KVR_Vantle/state/StateBase.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"

namespace brisel {

void StateBase::Deactivate() {
    Global::DisplayObjectManagerRef->RemoveAllRegisteredFromTopDisplayLayer();
    Global::DisplayObjectManagerRef->RemoveAllFromStage();
}

} // namespace brisel
