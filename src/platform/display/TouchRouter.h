#pragma once

#include "platform/display/Stage.h"

#include <map>
#include <vector>

namespace brisel::platform {

/// Turns the fingers' contacts into touch events on the objects under them, and the wheel's turns into wheel events
/// on the object under the pointer.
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

private:
    /// An object and its ancestors, innermost first, as they stood when the finger reached it.
    using Path = std::vector<WeakRef<DisplayObject>>;

    struct Contact {
        Point position;
        Path over;
        /// The objects that the finger has been on since it came down, which are those that it can still tap. A button
        /// gives up its press when the finger leaves, so it must not be set off by a finger that comes back.
        Path held;
        bool beganOnBareStage = false;
    };

    Path PathAt(Point position);
    static void Follow(int finger, Contact& contact, Path over);
    static void Send(std::string_view type, int finger, Point position, const Path& path);
    static void Dispatch(PointerEvent& event, const Path& path);

    Stage& _stage;
    Stage& _overlay;
    std::map<int, Contact> _contacts;
};

} // namespace brisel::platform
