#pragma once

#include "platform/Events.h"
#include "platform/Geometry.h"

namespace brisel::platform {

class Container;
class DrawList;
struct DrawState;

/// A node of the display tree. The tree only points at its nodes: each belongs to its C++ owner, and leaves the
/// tree when it is destroyed.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    virtual ~DisplayObject();

    /// The position of the object's origin, in its parent's pixels.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// In degrees, clockwise about the origin.
    double rotation = 0;
    /// Above 1 draws as 1. Even at 0 the object takes touches.
    double alpha = 1;
    /// A hidden object is neither drawn nor touched.
    bool visible = true;
    /// When false, touches pass through the object and all that it holds.
    bool touchable = true;
    /// The back key taps the object while it is the foremost of those so marked that can be touched, as a finger
    /// would: unless something in front of it takes the tap there.
    bool backControl = false;

    Container* Parent() const { return _parent; }
    void RemoveFromParent();

    /// The size in the parent's pixels, after the object's own scale and rotation.
    double Width() const { return Bounds().width; }
    double Height() const { return Bounds().height; }
    /// These set the scale that gives an unrotated object that size.
    void SetWidth(double width);
    void SetHeight(double height);
    void SetScale(double scale) { scaleX = scaleY = scale; }

    /// What the object covers, in its own, its parent's and the stage's coordinates.
    virtual Rect LocalBounds() const = 0;
    Rect Bounds() const { return Transform().Apply(LocalBounds()); }
    Rect StageBounds() const { return StageTransform().Apply(LocalBounds()); }

    /// From the object's coordinates to its parent's, and to the stage's.
    Matrix Transform() const;
    Matrix StageTransform() const;

    /// Whether a point of the stage lies within the object's bounds.
    bool HitTestPoint(Point stagePoint) const { return StageBounds().Contains(stagePoint); }
    /// The innermost object that takes a touch at a point of the parent, if any.
    DisplayObject* HitTest(Point parentPoint);

    /// Appends what the object shows, given the state in which its parent is drawn.
    void Draw(DrawList& list, const DrawState& parentState) const;

protected:
    virtual DisplayObject* HitTestContent(Point localPoint);
    virtual void DrawContent(DrawList& list, const DrawState& state) const = 0;

private:
    friend class Container;
    Container* _parent = nullptr;
};

} // namespace brisel::platform
