#include "platform/display/Image.h"

#include "platform/display/DrawList.h"

namespace brisel::platform {
namespace {

/// How long a picture that was changing its size must keep one before it counts as settled.
constexpr int SETTLING_FRAMES = 10;

} // namespace

Rect Image::LocalBounds() const {
    return texture ? Rect{0, 0, static_cast<double>(texture->Width()), static_cast<double>(texture->Height())} : Rect{};
}

void Image::DrawContent(DrawList& list, const DrawState& state) const {
    if (!texture) {
        return;
    }
    if (const PixelBuffer* scaled = SettledPicture(state)) {
        list.AddPicture(*scaled,
                        {Matrix::Translation(state.transform.tx, state.transform.ty), state.alpha, state.clip});
    } else {
        list.AddPicture(*texture, state, tint);
    }
}

/// A picture that stays at one scale, such as a popup's frame, is scaled once and finely instead of at every drawing.
/// Tinted pictures are bars, whose length is always about to change.
const PixelBuffer* Image::SettledPicture(const DrawState& state) const {
    const Matrix& transform = state.transform;
    const bool upright = transform.a > 0 && transform.d > 0 && transform.IsAxisAligned();
    if (!upright || (transform.a == 1 && transform.d == 1) || tint != UNTINTED) {
        return nullptr;
    }
    const PixelRect area = PixelRect::Nearest({0, 0, texture->Width() * transform.a, texture->Height() * transform.d});
    if (const Size size{area.width, area.height}; size != _scaling.size || texture->Id() != _scaling.sourceId) {
        _scaling = {texture->Id(), size, _scaling.sourceId == 0 ? 0 : SETTLING_FRAMES, nullptr};
    }
    if (_scaling.framesToSettle > 0) {
        --_scaling.framesToSettle;
    } else if (!_scaling.picture && !area.IsEmpty() && area.width <= state.clip.width) {
        _scaling.picture = Resample(texture, _scaling.size);
    }
    return _scaling.picture.get();
}

} // namespace brisel::platform
