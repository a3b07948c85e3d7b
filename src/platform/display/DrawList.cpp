/*
 * Turns pictures and rectangles into commands on whole pixels. AddPicture splits the transform
 * into a destination and either an orientation, for quarter turns and mirroring, or an angle for
 * other turns; AddRect needs only the destination. Both end in Add, which takes clip and opacity
 * from the state and drops commands that cannot show.
 */
#include "platform/display/DrawList.h"

#include "platform/display/PixelBuffer.h"

#include <numbers>

namespace brisel::platform {
namespace {

Orientation OrientationOf(const Matrix& transform) {
    if (transform.b == 0 && transform.c == 0) {
        return {false, transform.a < 0, transform.d < 0};
    }
    // Here x on the screen comes from the picture's y by way of c, and y from its x by way of b,
    // so their signs tell the mirroring. A quarter turn clockwise has b = 1 and c = -1, hence
    // transposed with mirrorX.
    return {true, transform.c < 0, transform.b < 0};
}

/// Places a picture that is turned by an odd angle: upright and scaled, and then turned about its corner.
void PlaceTurned(DrawCommand& command, const Rect& bounds, const Matrix& transform) {
    const double scaleX = std::hypot(transform.a, transform.b);
    const double scaleY = std::hypot(transform.c, transform.d);
    // A negative determinant means a mirrored picture. It is drawn flipped top to bottom, so its
    // lower left corner becomes the top-left one about which the destination turns.
    const bool mirrored = transform.a * transform.d < transform.b * transform.c;
    const Point corner = transform.Apply(Point{0, mirrored ? bounds.height : 0});
    command.orientation.mirrorY = mirrored;
    command.angle = std::atan2(transform.b, transform.a) * 180 / std::numbers::pi;
    command.destination = PixelRect::Nearest({corner.x, corner.y, bounds.width * scaleX, bounds.height * scaleY});
}

/// Rounds position and size apart, so that a moving picture keeps its size.
PixelRect Snap(const Rect& rect) {
    const PixelRect position = PixelRect::Nearest({rect.x, rect.y, 0, 0});
    const PixelRect size = PixelRect::Nearest({0, 0, rect.width, rect.height});
    return {position.x, position.y, size.width, size.height};
}

} // namespace

void DrawList::AddPicture(const PixelBuffer& picture, const DrawState& state, Rgb tint) {
    const Rect bounds{0, 0, static_cast<double>(picture.Width()), static_cast<double>(picture.Height())};
    DrawCommand command;
    command.picture = &picture;
    command.pictureId = picture.Id();
    command.color = tint;
    if (state.transform.IsAxisAligned()) {
        command.destination = Snap(state.transform.Apply(bounds));
        command.orientation = OrientationOf(state.transform);
    } else {
        PlaceTurned(command, bounds, state.transform);
    }
    Add(command, state);
}

void DrawList::AddRect(const Rect& rect, Rgb color, const DrawState& state) {
    DrawCommand command;
    command.destination = PixelRect::Nearest(state.transform.Apply(rect));
    command.color = color;
    Add(command, state);
}

void DrawList::Add(DrawCommand command, const DrawState& state) {
    command.clip = state.clip;
    // Values outside 0 to 1 are clamped first, as they would not fit a byte. An alpha of 0.5 gives
    // 127.5, rounded to 128; below 0.5 / 255 it becomes 0 and the command is dropped.
    command.alpha = static_cast<std::uint8_t>(std::lround(255 * std::fmin(std::fmax(state.alpha, 0), 1)));
    // A turned picture can reach outside its unturned destination, so that rectangle cannot prove
    // it hidden.
    const bool onScreen = command.angle != 0 || !command.destination.Intersection(command.clip).IsEmpty();
    if (command.alpha > 0 && onScreen) {
        _commands.push_back(command);
    }
}

} // namespace brisel::platform
