/*
 * Merges a stack of picture commands into a single picture and reuses it while the stack compares
 * equal. The caller draws into the list from Begin and then calls End, which checks the stack,
 * merges it again if it has changed and adds the result to the real list. When End returns false,
 * the caller has to draw the content itself.
 */
#include "platform/display/Flattener.h"

#include <algorithm>

namespace brisel::platform {
namespace {

// Merge copies pixel for pixel and heeds only place and alpha, so a command that needs scaling,
// turning, tinting or clipping has to be refused here.
bool IsPlain(const DrawCommand& command) {
    const PixelRect& place = command.destination;
    return command.picture != nullptr && place.width == command.picture->Width() &&
           place.height == command.picture->Height() && command.orientation == Orientation{} && command.angle == 0 &&
           command.color == 0xFFFFFF && place.Intersection(command.clip) == place;
}

/// What shows when `above`, faded to `opacity` of 255, lies on `below`.
Argb Over(Argb above, unsigned opacity, Argb below) {
    // Shares are counted out of 255 * 255, the product of full alpha and full opacity.
    const unsigned aboveShare = (above >> 24) * opacity;
    if (aboveShare == 0 || aboveShare == 255 * 255) {
        return aboveShare == 0 ? below : above;
    }
    // What lies below shows through the rest. Opaque white at opacity 128 over opaque black has
    // shares of 32640 and 32385, together 65025: alpha 255 and a grey of 255 * 32640 / 65025 =
    // 128. The total cannot be 0, as an empty upper share has already returned.
    const unsigned belowShare = (below >> 24) * (255 * 255 - aboveShare) / 255;
    const unsigned total = aboveShare + belowShare;
    Argb result = (total + 127) / 255 << 24;
    for (const int shift : {0, 8, 16}) {
        result |= ((above >> shift & 0xFF) * aboveShare + (below >> shift & 0xFF) * belowShare) / total << shift;
    }
    return result;
}

PixelRect BoundsOf(std::span<const DrawCommand> commands) {
    Rect bounds;
    for (const DrawCommand& command : commands) {
        const auto [x, y, width, height] = command.destination;
        bounds = bounds.Union({1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height});
    }
    return PixelRect::Nearest(bounds);
}

} // namespace

DrawList& Flattener::Begin() {
    _stack.Clear();
    return _stack;
}

bool Flattener::End(DrawList& list, const DrawState& state) {
    if (_stack.Commands().empty() || !std::ranges::all_of(_stack.Commands(), IsPlain)) {
        return false;
    }
    // At first `_merged` is empty and the stack, checked above, is not, so a picture is made
    // before the first use below.
    if (_stack != _merged) {
        Merge();
    }
    list.AddPicture(*_picture,
                    {Matrix::Translation(_corner.x, _corner.y).Then(state.transform), state.alpha, state.clip});
    return true;
}

void Flattener::Merge() {
    const PixelRect bounds = BoundsOf(_stack.Commands());
    // The pixels start out as 0, fully transparent, so places that no picture covers stay clear.
    std::vector<Argb> pixels(static_cast<std::size_t>(bounds.width) * bounds.height);
    for (const DrawCommand& command : _stack.Commands()) {
        const PixelRect& place = command.destination;
        auto above = command.picture->Pixels().begin();
        for (int y = place.y; y < place.Bottom(); ++y) {
            for (Argb& pixel :
                 std::span(pixels).subspan((y - bounds.y) * bounds.width + place.x - bounds.x, place.width)) {
                pixel = Over(*above++, command.alpha, pixel);
            }
        }
    }
    _picture = std::make_shared<PixelBuffer>(Size{bounds.width, bounds.height}, std::move(pixels));
    _corner = {1.0 * bounds.x, 1.0 * bounds.y};
    _merged = _stack;
}

} // namespace brisel::platform
