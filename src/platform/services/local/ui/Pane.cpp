/*
 * Puts pictures, text and bars into a pane, converting layout units to pixels through the theme.
 * Pictures and text are adopted first, then filled, and placed last, because Place measures a
 * child's bounds to align it. Text becomes a nested pane of stacked text fields, so that its edge
 * and its face move as one.
 */
#include "platform/services/local/ui/Pane.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <array>

namespace brisel::platform {
namespace {

/// Where the dark copies that make a text's edge lie, in layout units. The edge is thicker underneath.
constexpr auto EDGE_OFFSETS =
    std::to_array<Point>({{-1, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}, {-2, 3}, {2, 3}, {-1, 4}, {1, 4}});

double AnchorOf(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5 : 1;
}

} // namespace

Image& Pane::AddPicture(Texture picture, Point center) {
    Image& image = Adopt(std::make_unique<Image>());
    image.texture = std::move(picture);
    Place(image, {0.5, 0.5}, center);
    return image;
}

void Pane::AddText(std::string_view text, const Lettering& lettering, Point position, TextAlign align) {
    Place(AddLetters(text, lettering, align), {AnchorOf(align), 0.5}, position);
}

double Pane::AddParagraph(std::string_view text, const Lettering& lettering, Point top, double width) {
    Pane& letters = AddLetters(_theme.Wrap(text, lettering, width), lettering, TextAlign::CENTER);
    Place(letters, {0.5, 0}, top);
    // The height is in pixels, so it is converted back to let callers add it to layout positions,
    // as AlertDialog does.
    return _theme.Units(letters.Height());
}

void Pane::AddBar(const Rect& area, Rgb color) {
    const Rect bar = InPixels(area);
    const double thickness = std::min(bar.width, bar.height);
    // Corners as large as the bar's shorter side round its ends fully, whichever way it runs.
    Adopt(std::make_unique<Shape>()).graphics.FillRoundRect(bar, thickness, thickness, color);
}

void Pane::MoveTo(Point position) {
    x = _theme.Pixels(position.x);
    y = _theme.Pixels(position.y);
}

Rect Pane::InPixels(const Rect& area) const {
    return {_theme.Pixels(area.x), _theme.Pixels(area.y), _theme.Pixels(area.width), _theme.Pixels(area.height)};
}

Pane& Pane::AddLetters(std::string_view text, const Lettering& lettering, TextAlign align) {
    Pane& letters = AddPane({});
    const auto addLayer = [&](Rgb color, Point offset) {
        TextField& field = letters.Adopt(std::make_unique<TextField>());
        field.defaultFormat = _theme.Format({lettering.size, color}, align);
        field.SetText(text);
        Place(field, {}, offset);
    };
    // The edge copies go in first, so the face added after them lies in front.
    if (lettering.edged) {
        for (const Point offset : EDGE_OFFSETS) {
            addLayer(Theme::INK, offset);
        }
    }
    addLayer(lettering.color, {});
    return letters;
}

/// `anchor` is the point of the child that goes to `position`, in fractions of its size.
void Pane::Place(DisplayObject& child, Point anchor, Point position) const {
    const Rect bounds = child.LocalBounds();
    // The offset is rounded so that an odd size does not leave the child on half a pixel: centred
    // at pixel 100, a child 101 wide has an offset of 50.5, rounded to 51, and starts at 49.
    // Including bounds.x allows for content that does not start at the child's own origin.
    child.x = _theme.Pixels(position.x) - std::round(bounds.x + anchor.x * bounds.width);
    child.y = _theme.Pixels(position.y) - std::round(bounds.y + anchor.y * bounds.height);
}

} // namespace brisel::platform
