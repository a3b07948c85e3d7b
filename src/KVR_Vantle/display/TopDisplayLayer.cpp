/*
 * Puts each new layer on the global stage, which must therefore exist first.
 */
#include "KVR_Vantle/display/TopDisplayLayer.h"

#include "KVR_Vantle/Global.h"
#include "platform/display/Stage.h"

namespace brisel {

TopDisplayLayer::TopDisplayLayer() {
    Global::StageRef->AddChild(*this);
}

} // namespace brisel
