#pragma once

#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace brisel::platform {

class PixelBuffer;

/// What a node of the display tree inherits from its ancestors when it is drawn.
struct DrawState {
    Matrix transform;
    double alpha = 1;
    PixelRect clip;
};

/// One of the eight ways to lay a picture on the pixel grid: rows and columns exchanged, then mirrored.
struct Orientation {
    bool transposed = false;
    bool mirrorX = false;
    bool mirrorY = false;

    auto operator<=>(const Orientation&) const = default;
};

/// A picture or a plain rectangle, placed on the screen's pixels.
struct DrawCommand {
    /// Null for a rectangle filled with `color`. Valid only in the frame that made the command.
    const PixelBuffer* picture = nullptr;
    std::uint64_t pictureId = 0;
    PixelRect destination;
    PixelRect clip;
    Orientation orientation;
    /// A turn that is no quarter turn, in degrees clockwise about the destination's top-left corner.
    double angle = 0;
    Rgb color = 0;
    std::uint8_t alpha = 0;

    bool operator==(const DrawCommand&) const = default;
};

/// A display tree flattened into commands, back to front. Two equal lists give the same picture, which is how an
/// unchanged frame is recognised without any node having to report its changes.
class DrawList {
public:
    void Clear() { _commands.clear(); }
    void AddPicture(const PixelBuffer& picture, const DrawState& state, Rgb tint = 0xFFFFFF);
    /// The state's transform must be axis-aligned.
    void AddRect(const Rect& rect, Rgb color, const DrawState& state);

    std::span<const DrawCommand> Commands() const { return _commands; }

    bool operator==(const DrawList&) const = default;

private:
    void Add(DrawCommand command, const DrawState& state);

    std::vector<DrawCommand> _commands;
};

} // namespace brisel::platform
