/*
 * Gives display nodes their shared behaviour: leaving a parent, sizing by scale, and the
 * transforms up to the stage. HitTest and Draw check the node's flags and apply its transform,
 * then hand over to the virtual content methods, where a container calls the same two on its
 * children.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"

namespace brisel::platform {

DisplayObject::~DisplayObject() {
    RemoveFromParent();
}

void DisplayObject::RemoveFromParent() {
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    }
}

void DisplayObject::SetWidth(double width) {
    // An object without extent keeps its scale: no factor could give it the size, and the division
    // would be by zero.
    if (const double natural = LocalBounds().width; natural > 0) {
        scaleX = width / natural;
    }
}

void DisplayObject::SetHeight(double height) {
    if (const double natural = LocalBounds().height; natural > 0) {
        scaleY = height / natural;
    }
}

Matrix DisplayObject::Transform() const {
    if (rotation == 0) {
        // Besides saving work, this leaves exact zeros off the diagonal, which DrawList takes as
        // the sign of an upright picture.
        return {scaleX, 0, 0, scaleY, x, y};
    }
    return Matrix::Scaling(scaleX, scaleY).Then(Matrix::Rotation(rotation)).Then(Matrix::Translation(x, y));
}

Matrix DisplayObject::StageTransform() const {
    Matrix transform = Transform();
    for (const Container* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->Parent()) {
        // The content transform comes first, because a child's coordinates are those of its
        // parent's scrolled content.
        transform = transform.Then(ancestor->ContentTransform()).Then(ancestor->Transform());
    }
    return transform;
}

DisplayObject* DisplayObject::HitTest(Point parentPoint) {
    return visible && touchable ? HitTestContent(Transform().Inverse().Apply(parentPoint)) : nullptr;
}

DisplayObject* DisplayObject::HitTestContent(Point localPoint) {
    return LocalBounds().Contains(localPoint) ? this : nullptr;
}

void DisplayObject::Draw(DrawList& list, const DrawState& parentState) const {
    if (visible && alpha > 0) {
        DrawContent(
            list, {Transform().Then(parentState.transform), parentState.alpha * std::fmin(alpha, 1), parentState.clip});
    }
}

} // namespace brisel::platform
