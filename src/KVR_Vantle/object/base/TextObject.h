/*
 * Joins the platform's text field to the kit's shared life cycle and opens the protected listener
 * methods to callers.
 */
#pragma once

#include "KVR_Vantle/object/base/KitObject.h"
#include "platform/display/TextField.h"

namespace brisel {

/// The display kit's text field.
class TextObject : public platform::TextField, public KitObject {
public:
    TextObject() : KitObject(*this, "TextObject") {}

    using KitObject::AddListener;
    using KitObject::RemoveAllListeners;
    using KitObject::RemoveListener;
};

} // namespace brisel
