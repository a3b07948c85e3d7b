#pragma once

#include "KVR_Vantle/object/base/KitObject.h"
#include "platform/display/Container.h"

namespace brisel {

/// The display kit's container.
class SpriteObject : public platform::Container, public KitObject {
public:
    SpriteObject() : KitObject(*this, "SpriteObject") {}

    /// Does nothing without `addNow`.
    void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true) override;
    /// Also drops the registered listeners.
    void Delete() override;
    void SwapDisplayList(platform::Container& container, bool registered = true) override;
    void Rotate(double radians);

    using KitObject::AddListener;
    using KitObject::RemoveAllListeners;
    using KitObject::RemoveListener;
};

} // namespace brisel
