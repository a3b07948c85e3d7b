#pragma once

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/TopDisplayLayer.h"
#include "platform/display/Stage.h"

namespace brisel {

/// What the three bases of the display kit share: one life cycle, one rule for where an object goes, and positions
/// and sizes in fractions of the stage.
///
/// An object is built once, shown by `Initialize` or `AddToDisplayList`, hidden by `RemoveFromDisplayList` and
/// shown again as it was, any number of times.
class KitObject {
public:
    KitObject(const KitObject&) = delete;
    KitObject& operator=(const KitObject&) = delete;
    virtual ~KitObject() = default;

    /// Does the work that the object needs at each showing, such as listening for touches, and places it.
    virtual void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true);
    /// Places the object in front of the container's other children; without one, on the stage behind the top layer.
    /// `registered` counts only on the top layer. Throws when the object is already placed.
    virtual void AddToDisplayList(platform::Container* container = nullptr, bool registered = false);
    /// Harmless for an object that is not placed.
    virtual void RemoveFromDisplayList();
    /// The final release.
    virtual void Delete();
    /// Moves a placed object into another container.
    virtual void SwapDisplayList(platform::Container& container, bool registered = true);

    /// Sets the position from fractions of the stage's width and height.
    virtual void SetPosition(double rx, double ry);

    // Position and size within the parent, as fractions of the stage's width and height.
    double Rx() const { return _object.x / Global::StageRef->stageWidth; }
    double Ry() const { return _object.y / Global::StageRef->stageHeight; }
    double RWidth() const { return _object.Width() / Global::StageRef->stageWidth; }
    double RHeight() const { return _object.Height() / Global::StageRef->stageHeight; }
    double RHalfWidth() const { return RWidth() * 0.5; }
    double RHalfHeight() const { return RHeight() * 0.5; }
    double RRight() const { return Rx() + RWidth(); }
    double RBottom() const { return Ry() + RHeight(); }
    double RCenterX() const { return Rx() + RHalfWidth(); }
    double RCenterY() const { return Ry() + RHalfHeight(); }

    /// This object as a node of the display tree.
    platform::DisplayObject& Node() const { return _object; }

    /// Set while the object is placed. A pool hands out only objects that are not active.
    bool IsActive = false;
    /// Set once the object has been given a picture.
    bool IsCreated = false;

protected:
    /// `kind` is the base's name, for error messages.
    KitObject(platform::DisplayObject& object, const char* kind) : _object(object), _kind(kind) {}

    /// Where the kit has placed the object; null when it has not.
    platform::Container* RecordedContainer() const { return _container.Get(); }
    /// Turns the object clockwise about the centre of its bounds.
    void RotateAboutCenter(double degrees);

    // The listener registry, which allows one handler for each event type.
    void AddListener(std::string_view type, const platform::Handler& handler);
    void RemoveListener(std::string_view type);
    void RemoveAllListeners();

private:
    void Enter(platform::Container& container, bool registered);
    void Leave();

    platform::DisplayObject& _object;
    const char* _kind;
    platform::WeakRef<platform::Container> _container;
};

} // namespace brisel
