/*
 * Passes the texture on to the image, and on deletion detaches the children first.
 */
#include "KVR_Vantle/display/MobileSprite.h"

namespace brisel {

void MobileSprite::ApplyTexture(std::string_view path) {
    _bitmap.ApplyTexture(path);
    IsCreated = true;
}

void MobileSprite::Delete() {
    RemoveChildren();
    _bitmap.Delete();
    SpriteObject::Delete();
}

} // namespace brisel
