/*
 * Adapts the shared life cycle to containers. A swap into the container that already holds the
 * object is skipped, since leaving and entering again would change its place among the children.
 */
#include "KVR_Vantle/object/base/SpriteObject.h"

#include <numbers>

namespace brisel {

void SpriteObject::Initialize(platform::Container* container, bool registered, bool addNow) {
    if (addNow) {
        AddToDisplayList(container, registered);
    }
}

void SpriteObject::Delete() {
    KitObject::Delete();
    RemoveAllListeners();
}

void SpriteObject::SwapDisplayList(platform::Container& container, bool registered) {
    if (&container != RecordedContainer()) {
        KitObject::SwapDisplayList(container, registered);
    }
}

void SpriteObject::Rotate(double radians) {
    // RotateAboutCenter takes degrees, so pi / 2 is passed on as 90.
    RotateAboutCenter(radians * 180 / std::numbers::pi);
}

} // namespace brisel
