/*
 * Turns finger, wheel and back-key input into events that go from the object hit up through its
 * parents. FindPathAt leaves that chain in _path, which Down and Follow copy into the finger's
 * contact. There, over is the chain under the finger now, and held is the part of the first chain
 * that the finger has not left since. Follow compares both with _path and sends OUT to what was
 * left, so the path must be set before it runs. A release sends END to over and then, if enough is
 * still held, TAP to held.
 */
#include "platform/display/TouchRouter.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brisel::platform {
namespace {

/// The back key's own finger, which no mouse or touch screen uses: it comes down and goes up again at once.
constexpr int BACK_KEY_FINGER = -2;

// A reference that has gone null matches nothing on a freshly found path, so a vanished object
// counts as left.
bool IsOn(const WeakRef<DisplayObject>& object, const std::vector<WeakRef<DisplayObject>>& path) {
    return std::ranges::find(path, object.Get(), &WeakRef<DisplayObject>::Get) != path.end();
}

} // namespace

void TouchRouter::Down(int finger, Point position) {
    FindPathAt(position);
    if (Find(finger) != nullptr) {
        return;
    }
    const auto free = std::ranges::find(_contacts, false, &Contact::down);
    Contact& contact = free != _contacts.end() ? *free : _contacts.emplace_back();
    contact.finger = finger;
    contact.down = true;
    contact.position = position;
    contact.over = _path;
    contact.held = _path;
    contact.beganOnBareStage = _path.size() == 1;
    Send(TouchEvent::BEGIN, finger, position, contact.over);
}

void TouchRouter::Move(int finger, Point position) {
    if (Contact* contact = Find(finger)) {
        contact->position = position;
        FindPathAt(position);
        Follow(*contact);
        Send(TouchEvent::MOVE, finger, position, contact->over);
    }
}

void TouchRouter::Up(int finger, Point position) {
    Contact* contact = Find(finger);
    if (contact == nullptr) {
        return;
    }
    // Cleared before any event goes out, so that a handler that calls CancelAll does not end this
    // finger a second time.
    contact->down = false;
    contact->position = position;
    FindPathAt(position);
    Follow(*contact);
    Send(TouchEvent::END, finger, position, contact->over);

    // Any two objects share the stage, which alone makes no tap.
    if (contact->held.size() > 1 || (contact->beganOnBareStage && contact->over.size() == 1)) {
        // A finger that goes down on one button and up on another in the same panel still holds
        // the panel, which gets the tap instead.
        Send(TouchEvent::TAP, finger, position, contact->held);
    }
}

void TouchRouter::CancelAll() {
    // Finger by finger, from the lowest: those down come first, in the order of their fingers.
    const auto order = [](const Contact& contact) { return std::pair{!contact.down, contact.finger}; };
    // The search starts again after each finger, because handlers can change the contacts.
    for (auto lowest = std::ranges::min_element(_contacts, {}, order); lowest != _contacts.end() && lowest->down;
         lowest = std::ranges::min_element(_contacts, {}, order)) {
        lowest->down = false;
        // Only the root stays on the path, so what lies below it counts as left. No TAP follows.
        _path.assign(1, lowest->over.back());
        Follow(*lowest);
        Send(TouchEvent::END, lowest->finger, lowest->position, lowest->over);
    }
}

void TouchRouter::Wheel(Point position, double notches) {
    WheelEvent event;
    event.type = WheelEvent::WHEEL;
    event.stage = position;
    event.notches = notches;
    FindPathAt(position);
    Dispatch(event, _path);
}

void TouchRouter::Back() {
    DisplayObject* control = FindBackControl(_overlay);
    if (control == nullptr) {
        control = FindBackControl(_stage);
    }
    if (control == nullptr) {
        return;
    }
    // As a finger on it would, unless something in front, such as a dimming layer, takes the tap.
    const Point middle = control->StageBounds().Center();
    FindPathAt(middle);
    // The point may hit a child of the control, so the whole path is searched and not just its
    // front.
    if (std::ranges::find(_path, control, &WeakRef<DisplayObject>::Get) != _path.end()) {
        Down(BACK_KEY_FINGER, middle);
        Up(BACK_KEY_FINGER, middle);
    }
}

DisplayObject* TouchRouter::FindBackControl(DisplayObject& object) {
    if (!object.visible || !object.touchable) {
        return nullptr;
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        const auto children = container->Children();
        // The last child comes first, and children come before their container, so a nested
        // control wins over one around it.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (DisplayObject* found = FindBackControl(**child)) {
                return found;
            }
        }
    }
    return object.backControl ? &object : nullptr;
}

TouchRouter::Contact* TouchRouter::Find(int finger) {
    const auto found = std::ranges::find_if(
        _contacts, [finger](const Contact& contact) { return contact.down && contact.finger == finger; });
    return found == _contacts.end() ? nullptr : &*found;
}

void TouchRouter::FindPathAt(Point position) {
    DisplayObject* hit = _overlay.HitTest(position);
    // What juts out over the stage's edge does not show there, and no popup's dimming covers it.
    if (hit == nullptr && Rect{0, 0, _stage.stageWidth, _stage.stageHeight}.Contains(position)) {
        hit = _stage.HitTest(position);
    }
    _path.clear();
    // With no hit the path is the stage alone. It is thus never empty, which CancelAll relies on
    // when it takes the root from the back.
    for (DisplayObject* object = hit != nullptr ? hit : &_stage; object != nullptr; object = object->Parent()) {
        _path.emplace_back(object);
    }
}

void TouchRouter::Follow(Contact& contact) {
    _left.clear();
    std::ranges::copy_if(contact.over, std::back_inserter(_left),
                         [this](const WeakRef<DisplayObject>& object) { return !IsOn(object, _path); });
    // This list only shrinks: an object that the finger leaves and enters again gets no tap from
    // it.
    std::erase_if(contact.held, [this](const WeakRef<DisplayObject>& object) { return !IsOn(object, _path); });
    contact.over = _path;
    Send(TouchEvent::OUT, contact.finger, contact.position, _left);
}

void TouchRouter::Send(std::string_view type, int finger, Point position, const Path& path) {
    TouchEvent event;
    event.type = type;
    event.finger = finger;
    event.stage = position;
    Dispatch(event, path);
}

void TouchRouter::Dispatch(PointerEvent& event, const Path& path) {
    for (auto step = path.begin(); step != path.end() && !event.stopped; ++step) {
        if (DisplayObject* object = step->Get()) {
            // Read anew at each step, since a handler may have destroyed the target, which is then
            // null.
            event.target = path.front().Get();
            event.currentTarget = object;
            // Worked out just before the object's turn, so that it allows for what earlier
            // handlers have moved.
            event.local = object->StageTransform().Inverse().Apply(event.stage);
            object->DispatchEvent(event);
        }
    }
}

} // namespace brisel::platform
