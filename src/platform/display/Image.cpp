#include "platform/display/Image.h"

#include "platform/display/DrawList.h"

namespace brisel::platform {

Rect Image::LocalBounds() const {
    return texture ? Rect{0, 0, static_cast<double>(texture->Width()), static_cast<double>(texture->Height())} : Rect{};
}

void Image::DrawContent(DrawList& list, const DrawState& state) const {
    if (texture) {
        list.AddPicture(*texture, state, tint);
    }
}

} // namespace brisel::platform
