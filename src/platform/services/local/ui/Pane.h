#pragma once

#include "platform/display/Container.h"
#include "platform/services/local/ui/Theme.h"

#include <memory>
#include <utility>
#include <vector>

namespace brisel::platform {

class Image;

/// A piece of a dialog. It owns what is added to it, takes every position and size in layout units, and puts its
/// children on whole pixels.
class Pane : public Container {
public:
    explicit Pane(Theme& theme) : _theme(theme) {}

    Theme& GetTheme() const { return _theme; }

    /// Builds a pane of any kind in front of the other children, with its origin at `position`.
    template <class Kind = Pane, class... Arguments>
    Kind& AddPane(Point position, Arguments&&... arguments) {
        Kind& pane = Adopt(std::make_unique<Kind>(_theme, std::forward<Arguments>(arguments)...));
        pane.MoveTo(position);
        return pane;
    }

    Image& AddPicture(Texture picture, Point center);
    /// `position` is the middle of the text's left edge, its centre or the middle of its right edge, by `align`.
    void AddText(std::string_view text, const Lettering& lettering, Point position,
                 TextAlign align = TextAlign::CENTER);
    /// Adds centred lines of at most `width` from `top` downwards, and returns their height.
    double AddParagraph(std::string_view text, const Lettering& lettering, Point top, double width);
    /// A bar with round ends.
    void AddBar(const Rect& area, Rgb color);

    void MoveTo(Point position);

protected:
    Rect InPixels(const Rect& area) const;

private:
    template <class Child>
    Child& Adopt(std::unique_ptr<Child> child) {
        Child& adopted = *child;
        _parts.push_back(std::move(child));
        AddChild(adopted);
        return adopted;
    }

    Pane& AddLetters(std::string_view text, const Lettering& lettering, TextAlign align);
    void Place(DisplayObject& child, Point anchor, Point position) const;

    Theme& _theme;
    std::vector<std::unique_ptr<DisplayObject>> _parts;
};

} // namespace brisel::platform
