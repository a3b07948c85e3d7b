/*
 * Places a display node in a container, takes it out again and remembers where it went. Enter
 * records the container and Leave clears that record, so the record decides whether
 * AddToDisplayList refuses a second placement and which way a removal goes. The stage and the top
 * layer are served by the display object manager, while other containers receive the node directly
 * as a child.
 */
#include "KVR_Vantle/object/base/KitObject.h"

#include "KVR_Vantle/display/DisplayObjectManager.h"

#include <stdexcept>

namespace brisel {

void KitObject::Initialize(platform::Container* container, bool registered, bool addNow) {
    // Set even without addNow, so an object that is initialised but not yet placed already counts
    // as taken.
    IsActive = true;
    if (addNow) {
        AddToDisplayList(container, registered);
    }
}

void KitObject::AddToDisplayList(platform::Container* container, bool registered) {
    if (RecordedContainer() != nullptr) {
        throw std::logic_error("The " + std::string(_kind) +
                               " must be deactivated before it can be activated again. Call SwapDisplayList() "
                               "instead if you wish to change the Container it is stored in.");
    }
    IsActive = true;
    Enter(container != nullptr ? *container : *Global::StageRef, registered);
}

void KitObject::RemoveFromDisplayList() {
    Leave();
    IsActive = false;
}

void KitObject::Delete() {
    if (IsActive) {
        RemoveFromDisplayList();
    }
}

void KitObject::SwapDisplayList(platform::Container& container, bool registered) {
    // Leave must run first, because it picks the way out from the recorded container, which Enter
    // overwrites.
    Leave();
    Enter(container, registered);
}

void KitObject::SetPosition(double rx, double ry) {
    _object.x = rx * Global::StageRef->stageWidth;
    _object.y = ry * Global::StageRef->stageHeight;
}

// The node turns about its own origin, so the origin is swung round the centre by the same angle.
// With the centre at (10, 10) and the origin at (0, 0), a half turn changes the arm from (-10,
// -10) to (10, 10) and puts the origin at (20, 20).
void KitObject::RotateAboutCenter(double degrees) {
    const platform::Point center = _object.Bounds().Center();
    const platform::Point arm =
        platform::Matrix::Rotation(degrees).Apply(platform::Point{_object.x - center.x, _object.y - center.y});
    _object.x = center.x + arm.x;
    _object.y = center.y + arm.y;
    _object.rotation += degrees;
}

void KitObject::AddListener(std::string_view type, const platform::Handler& handler) {
    Global::DisplayObjectManagerRef->RegisterListener(_object, type, handler);
}

void KitObject::RemoveListener(std::string_view type) {
    Global::DisplayObjectManagerRef->UnregisterListener(_object, type);
}

void KitObject::RemoveAllListeners() {
    Global::DisplayObjectManagerRef->UnregisterAllListenersOnObject(_object);
}

void KitObject::Enter(platform::Container& container, bool registered) {
    _container = &container;
    if (&container == Global::StageRef) {
        Global::DisplayObjectManagerRef->AddToStage(_object);
    } else if (&container == Global::TopDisplayLayerRef) {
        Global::DisplayObjectManagerRef->AddToTopDisplayLayer(_object, registered);
    } else {
        container.AddChild(_object);
    }
}

void KitObject::Leave() {
    if (RecordedContainer() == Global::TopDisplayLayerRef) {
        Global::DisplayObjectManagerRef->RemoveFromTopDisplayLayer(_object);
    } else if (RecordedContainer() != nullptr) {
        _object.RemoveFromParent();
    }
    _container = {};
}

} // namespace brisel
