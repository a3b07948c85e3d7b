#pragma once

#include "platform/Geometry.h"
#include "platform/display/TextFormat.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace brisel {

namespace platform {
class Container;
}

class KitObject;
class MobileText;

/// Arranges the menus' elements. Positions are pixels of the element's parent and refer to the element's bounds,
/// however it is scaled or turned. They are rounded to whole pixels, since half a pixel blurs a picture.
namespace layout {

platform::Rect Stage();
/// A length in pixels of the source art, on this screen: it scales as the pictures do.
double Art(double length);
/// Texts scale with the screen's height and pictures with its width. This is the size to give a text that must keep
/// its proportion to the pictures around it instead.
int ArtTextSize(int size);

/// `anchor` is the point of the element that is put at `position`, in fractions of its width and height.
void Place(KitObject& element, platform::Point anchor, platform::Point position);

inline void PlaceTopLeft(KitObject& element, platform::Point position) {
    Place(element, {0, 0}, position);
}
inline void PlaceTopCenter(KitObject& element, platform::Point position) {
    Place(element, {0.5, 0}, position);
}
inline void PlaceMiddleLeft(KitObject& element, platform::Point position) {
    Place(element, {0, 0.5}, position);
}
inline void PlaceCenter(KitObject& element, platform::Point position) {
    Place(element, {0.5, 0.5}, position);
}
inline void PlaceBottomCenter(KitObject& element, platform::Point position) {
    Place(element, {0.5, 1}, position);
}

/// Lines the elements up from left to right, `gap` art pixels apart, as one row centred on `center`.
void PlaceRow(std::span<KitObject* const> elements, double gap, platform::Point center);
inline void PlaceRow(std::initializer_list<KitObject*> elements, double gap, platform::Point center) {
    PlaceRow(std::span{elements.begin(), elements.size()}, gap, center);
}

/// Stacks rows from the top down, each centred on one vertical line.
class Column {
public:
    explicit Column(platform::Point topCenter = {}) : _next(topCenter) {}
    /// Also puts the elements into `parent`, which can then be measured and placed as a whole.
    explicit Column(platform::Container& parent) : _parent(&parent) {}

    /// Reserves a row of that height, and returns its centre.
    platform::Point AddSpace(double height);
    Column& Add(KitObject& element) { return AddRow({&element}, 0); }
    /// The gaps are in art pixels.
    Column& AddRow(std::initializer_list<KitObject*> elements, double gap);
    Column& AddGap(double gap);

private:
    platform::Point _next;
    platform::Container* _parent = nullptr;
};

/// Gives a text the menus' lettering: the general font in a warm white.
void StyleText(MobileText& text, int size, platform::TextAlign align = platform::TextAlign::LEFT);
/// Sets a text, broken at blanks into lines no wider than `width`.
void SetWrappedText(MobileText& text, std::string_view words, double width);

} // namespace layout

} // namespace brisel
