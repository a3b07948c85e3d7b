#pragma once

#include "platform/display/Shape.h"

#include <optional>
#include <span>
#include <vector>

namespace brisel::platform {

class Flattener;

/// Holds children, each in front of those before it, and a vector drawing of its own behind them all.
class Container : public Shape {
public:
    Container();
    ~Container() override;

    /// The part of the content that shows, with its corner at the container's origin; all of it when unset.
    std::optional<Rect> scrollRect;

    /// A child that has a parent, this one included, is moved.
    void AddChild(DisplayObject& child);
    void AddChildAt(DisplayObject& child, std::size_t index);
    /// Throws when the object is not a child of this container.
    void RemoveChild(DisplayObject& child);
    void RemoveChildren();

    std::span<DisplayObject* const> Children() const { return _children; }
    std::size_t NumChildren() const { return _children.size(); }

    /// From now on the content is drawn as one picture, which is made anew whenever the content changes. It pays for
    /// many overlapping pictures that seldom do.
    void Flatten();

    /// What the drawing and the children cover, whatever the scroll rectangle hides.
    Rect ContentBounds() const;
    Rect LocalBounds() const override;
    /// From the children's coordinates to the container's own.
    Matrix ContentTransform() const;

protected:
    DisplayObject* HitTestContent(Point localPoint) override;
    void DrawContent(DrawList& list, const DrawState& state) const override;

private:
    friend class DisplayObject;
    void DrawLayers(DrawList& list, const DrawState& state) const;

    std::vector<DisplayObject*> _children;
    std::unique_ptr<Flattener> _flattener;
};

} // namespace brisel::platform
