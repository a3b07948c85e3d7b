/*
 * Keeps a list of child nodes in step with their parent pointers, and joins their bounds, hit
 * tests and drawing with the container's own. Children are stored back to front, so drawing walks
 * the list forwards and hit testing backwards. A scroll rectangle shifts the content through
 * ContentTransform and clips it; a flattener, once set, gets the first try at drawing.
 */
#include "platform/display/Container.h"

#include "platform/display/DrawList.h"
#include "platform/display/Flattener.h"

#include <stdexcept>

namespace brisel::platform {

namespace {

/// Larger than any content.
constexpr PixelRect NO_CLIP{-1'000'000, -1'000'000, 2'000'000, 2'000'000};

} // namespace

Container::Container() = default;

Container::~Container() {
    RemoveChildren();
}

void Container::AddChild(DisplayObject& child) {
    // Removal comes first so that the size is read afterwards. When the first of three children is
    // added again, the index must be 2; an index of 3 would be out of range once AddChildAt had
    // removed the child.
    child.RemoveFromParent();
    AddChildAt(child, _children.size());
}

void Container::AddChildAt(DisplayObject& child, std::size_t index) {
    child.RemoveFromParent();
    if (index > _children.size()) {
        throw std::out_of_range("The index must lie within the container's children.");
    }
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child._parent = this;
}

void Container::RemoveChild(DisplayObject& child) {
    if (child._parent != this) {
        throw std::logic_error("Only a child of a container can be removed from it.");
    }
    child.RemoveFromParent();
}

void Container::RemoveChildren() {
    // RemoveFromParent would erase from the very vector that is being walked, so the pointers are
    // reset directly.
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
    }
    _children.clear();
}

void Container::Flatten() {
    _flattener = std::make_unique<Flattener>();
}

Rect Container::ContentBounds() const {
    Rect bounds = graphics.Bounds();
    for (const DisplayObject* child : _children) {
        bounds = bounds.Union(child->Bounds());
    }
    return bounds;
}

Rect Container::LocalBounds() const {
    return scrollRect ? Rect{0, 0, scrollRect->width, scrollRect->height} : ContentBounds();
}

Matrix Container::ContentTransform() const {
    return scrollRect ? Matrix::Translation(-scrollRect->x, -scrollRect->y) : Matrix{};
}

DisplayObject* Container::HitTestContent(Point localPoint) {
    const Point point = ContentTransform().Inverse().Apply(localPoint);
    if (scrollRect && !scrollRect->Contains(point)) {
        return nullptr;
    }
    for (std::size_t behind = _children.size(); behind > 0; --behind) {
        if (DisplayObject* hit = _children[behind - 1]->HitTest(point)) {
            return hit;
        }
    }
    return graphics.Bounds().Contains(point) ? this : nullptr;
}

void Container::DrawContent(DrawList& list, const DrawState& state) const {
    DrawState content = state;
    if (scrollRect) {
        // The clip uses the container's own transform, without the scroll shift, since LocalBounds
        // already puts the visible part at the origin.
        content.clip = state.clip.Intersection(PixelRect::Nearest(state.transform.Apply(LocalBounds())));
        content.transform = ContentTransform().Then(state.transform);
    }
    if (_flattener) {
        // Drawn without position, fade or clip, the stack stays equal while the container merely
        // moves or fades, and its merged picture can be reused.
        DrawLayers(_flattener->Begin(), {.transform = {}, .clip = NO_CLIP});
        if (_flattener->End(list, content)) {
            return;
        }
    }
    DrawLayers(list, content);
}

void Container::DrawLayers(DrawList& list, const DrawState& state) const {
    graphics.Draw(list, state);
    for (const DisplayObject* child : _children) {
        child->Draw(list, state);
    }
}

} // namespace brisel::platform
