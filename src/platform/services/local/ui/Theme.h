#pragma once

#include "platform/display/PixelBuffer.h"
#include "platform/display/TextFormat.h"

#include <map>
#include <string>
#include <string_view>

namespace brisel::platform {

class Package;

/// A kind of text in the dialogs.
struct Lettering {
    /// In layout units.
    double size = 0;
    Rgb color = 0;
    /// Gives the letters a dark edge, which sets them off from a bright picture.
    bool edged = false;
};

/// The look of the desktop's dialogs. They are laid out in the units of a screen 640 wide, and their pictures and
/// texts are made at the size at which they show, so that they are crisp on any stage.
class Theme {
public:
    // The colours of the game's palette.
    static constexpr Rgb CREAM = 0xFFF6E0;
    static constexpr Rgb GOLD = 0xFFDD7A;
    static constexpr Rgb LAVENDER = 0xA99CF0;
    static constexpr Rgb VIOLET = 0x2A1F74;
    static constexpr Rgb GREEN = 0x0AC85C;
    static constexpr Rgb INK = 0x0D0826;

    /// What the largest dialog needs, in layout units.
    static constexpr Size ROOM{640, 850};

    Theme(Package& package, Size screen);

    /// A length in layout units as whole pixels.
    double Pixels(double units) const { return std::round(units * _scale); }
    double Units(double pixels) const { return pixels / _scale; }

    TextFormat Format(const Lettering& lettering, TextAlign align) const;
    /// The text, broken at blanks into lines of at most `width` units that are as even as their number allows.
    /// A longer word is broken where it must be.
    std::string Wrap(std::string_view text, const Lettering& lettering, double width) const;

    /// A picture whose pixels are layout units.
    Texture Picture(std::string_view name);
    /// A frame scaled to a width, and brought to a height by stretching only its middle, which spares its corners.
    Texture Frame(std::string_view name, double width, double height);

private:
    Size InPixels(double width, double height) const;

    Package& _package;
    double _scale;
    std::map<std::string, Texture, std::less<>> _pictures;
};

} // namespace brisel::platform
