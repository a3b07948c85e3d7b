#pragma once

#include "platform/display/Stage.h"

#include <vector>

namespace brisel::platform {

/// Turns the fingers' contacts into touch events on the objects under them, and the wheel's turns into wheel events
/// on the object under the pointer. Once as many fingers have been down at once as will ever be, it allocates nothing.
class TouchRouter {
public:
    TouchRouter(Stage& stage, Stage& overlay) : _stage(stage), _overlay(overlay) {}

    void Down(int finger, Point position);
    void Move(int finger, Point position);
    void Up(int finger, Point position);
    /// Lets go of every finger without a tap: it leaves its object, and ends on the bare stage.
    void CancelAll();
    /// Sends a turn of the wheel to the object under the pointer, from where it travels up.
    void Wheel(Point position, double notches);
    /// Taps the middle of the foremost back control, dialogs' first; nothing when there is none or when something in
    /// front of it there would take the tap.
    void Back();

private:
    /// An object and its ancestors, innermost first, as they stood when the finger reached it.
    using Path = std::vector<WeakRef<DisplayObject>>;

    /// A finger, and while it is up, the room that the next finger to come down takes over.
    struct Contact {
        int finger = 0;
        bool down = false;
        Point position;
        Path over;
        /// The objects that the finger has been on since it came down, which are those that it can still tap. A button
        /// gives up its press when the finger leaves, so it must not be set off by a finger that comes back.
        Path held;
        bool beganOnBareStage = false;
    };

    /// The finger's contact while it is down, or null.
    Contact* Find(int finger);
    /// Fills `_path`.
    void FindPathAt(Point position);
    /// The foremost back control in the object, itself included, that a finger could touch, or null.
    static DisplayObject* FindBackControl(DisplayObject& object);
    /// Moves the contact onto `_path`.
    void Follow(Contact& contact);
    static void Send(std::string_view type, int finger, Point position, const Path& path);
    static void Dispatch(PointerEvent& event, const Path& path);

    Stage& _stage;
    Stage& _overlay;
    std::vector<Contact> _contacts;
    // Room for the paths that a touch works out, kept from touch to touch.
    Path _path;
    Path _left;
};

} // namespace brisel::platform
