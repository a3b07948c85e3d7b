#pragma once

#include "KVR_Vantle/object/base/KitObject.h"
#include "platform/display/Image.h"

namespace brisel {

/// The display kit's image.
class BitmapObject : public platform::Image, public KitObject {
public:
    BitmapObject() : KitObject(*this, "BitmapObject") {}

    /// Also drops the picture.
    void Delete() override {
        KitObject::Delete();
        texture = nullptr;
    }

    void Rotate(double degrees) { RotateAboutCenter(degrees); }
};

} // namespace brisel
