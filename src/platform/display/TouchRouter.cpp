#include "platform/display/TouchRouter.h"

#include <algorithm>
#include <utility>

namespace brisel::platform {
namespace {

using Path = std::vector<WeakRef<DisplayObject>>;

/// The objects of `path` that are, or are not, also on `other`.
Path Select(Path path, const Path& other, bool shared) {
    std::erase_if(path, [&](const WeakRef<DisplayObject>& object) {
        return (std::ranges::find(other, object.Get(), &WeakRef<DisplayObject>::Get) != other.end()) != shared;
    });
    return path;
}

} // namespace

void TouchRouter::Down(int finger, Point position) {
    const Path path = PathAt(position);
    if (_contacts.try_emplace(finger, Contact{position, path, path, path.size() == 1}).second) {
        Send(TouchEvent::BEGIN, finger, position, path);
    }
}

void TouchRouter::Move(int finger, Point position) {
    if (const auto found = _contacts.find(finger); found != _contacts.end()) {
        Contact& contact = found->second;
        contact.position = position;
        Follow(finger, contact, PathAt(position));
        Send(TouchEvent::MOVE, finger, position, contact.over);
    }
}

void TouchRouter::Up(int finger, Point position) {
    auto lifted = _contacts.extract(finger);
    if (lifted.empty()) {
        return;
    }
    Contact& contact = lifted.mapped();
    contact.position = position;
    Follow(finger, contact, PathAt(position));
    Send(TouchEvent::END, finger, position, contact.over);

    // Any two objects share the stage, which alone makes no tap.
    if (contact.held.size() > 1 || (contact.beganOnBareStage && contact.over.size() == 1)) {
        Send(TouchEvent::TAP, finger, position, contact.held);
    }
}

void TouchRouter::CancelAll() {
    for (auto& [finger, contact] : std::exchange(_contacts, {})) {
        Follow(finger, contact, {contact.over.back()});
        Send(TouchEvent::END, finger, contact.position, contact.over);
    }
}

void TouchRouter::Wheel(Point position, double notches) {
    WheelEvent event;
    event.type = WheelEvent::WHEEL;
    event.stage = position;
    event.notches = notches;
    Dispatch(event, PathAt(position));
}

TouchRouter::Path TouchRouter::PathAt(Point position) {
    DisplayObject* hit = _overlay.HitTest(position);
    // What juts out over the stage's edge does not show there, and no popup's dimming covers it.
    if (hit == nullptr && Rect{0, 0, _stage.stageWidth, _stage.stageHeight}.Contains(position)) {
        hit = _stage.HitTest(position);
    }
    Path path;
    for (DisplayObject* object = hit != nullptr ? hit : &_stage; object != nullptr; object = object->Parent()) {
        path.emplace_back(object);
    }
    return path;
}

void TouchRouter::Follow(int finger, Contact& contact, Path over) {
    const Path left = Select(contact.over, over, false);
    contact.held = Select(std::move(contact.held), over, true);
    contact.over = std::move(over);
    Send(TouchEvent::OUT, finger, contact.position, left);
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
            event.target = path.front().Get();
            event.currentTarget = object;
            event.local = object->StageTransform().Inverse().Apply(event.stage);
            object->DispatchEvent(event);
        }
    }
}

} // namespace brisel::platform
