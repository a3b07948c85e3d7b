#pragma once

#include "platform/Geometry.h"
#include "platform/Tracked.h"

#include <array>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brisel::platform {

class DisplayObject;

/// A named notification.
struct Event {
    std::string_view type;
};

/// Something done at a point of the screen. It starts at the object there and travels up to the stage.
struct PointerEvent : Event {
    /// Where it happened, in stage pixels.
    Point stage;
    /// The innermost object there.
    DisplayObject* target = nullptr;
    /// The object that the running handler is attached to, and the point in its coordinates.
    DisplayObject* currentTarget = nullptr;
    Point local;
    bool stopped = false;

    /// Keeps the event from travelling beyond `currentTarget`.
    void StopPropagation() { stopped = true; }
};

/// A step of a finger's contact with the screen.
struct TouchEvent : PointerEvent {
    static constexpr std::string_view BEGIN = "touchBegin";
    static constexpr std::string_view MOVE = "touchMove";
    static constexpr std::string_view END = "touchEnd";
    /// The finger has left the object. Sent only to those objects that it has left altogether.
    static constexpr std::string_view OUT = "touchOut";
    /// The finger came down and went up on the same object; follows `END`.
    static constexpr std::string_view TAP = "touchTap";

    int finger = 0;
};

/// A turn of the mouse wheel, at the pointer.
struct WheelEvent : PointerEvent {
    static constexpr std::string_view WHEEL = "wheel";

    /// Notches towards the player, which reads on down a page; negative away. A precise wheel gives fractions.
    double notches = 0;

    /// How far a scroll view of that height goes for the turn. An eighth of the view a notch is a few lines of text, as
    /// a reader expects of a wheel, and leaves most of what was in view on the screen.
    double ScrollDistance(double viewHeight) const { return notches * viewHeight / 8; }
};

/// A function that answers events: a member function with its object, `{this, &Popup::OnClose}`, or a static
/// function. It takes nothing, an `Event&`, or the event's own kind, such as a `TouchEvent&`.
///
/// Handlers can be compared, which is how one is unsubscribed, and fall silent when their object is destroyed.
class Handler {
public:
    Handler() = default;

    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Owner* owner, Method method)
        : _object(owner), _lifetime(owner->Lifetime()) {
        Store(method);
        _invoke = [](const Handler& self, Event& event) {
            const auto stored = self.Stored<Method>();
            auto* object = static_cast<Owner*>(self._object);
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                (object->*stored)();
            } else if constexpr (std::is_invocable_v<Method, Owner*, Event&>) {
                (object->*stored)(event);
            } else if constexpr (std::is_invocable_v<Method, Owner*, TouchEvent&>) {
                (object->*stored)(static_cast<TouchEvent&>(event));
            } else {
                (object->*stored)(static_cast<WheelEvent&>(event));
            }
        };
    }

    template <class... Argument>
    Handler(void (*function)(Argument...)) { // NOLINT(google-explicit-constructor): a function is a handler
        Store(function);
        _invoke = [](const Handler& self, [[maybe_unused]] Event& event) {
            self.Stored<void (*)(Argument...)>()(static_cast<Argument>(event)...);
        };
    }

    /// Whether there is something to call: a function was given, and its object still exists.
    explicit operator bool() const { return _invoke != nullptr && (_object == nullptr || !_lifetime.expired()); }

    void operator()(Event& event) const { _invoke(*this, event); }

    bool operator==(const Handler& other) const { return _object == other._object && _function == other._function; }

private:
    template <class Function>
    void Store(Function function) {
        static_assert(sizeof function <= sizeof _function);
        std::memcpy(_function.data(), &function, sizeof function);
    }

    template <class Function>
    Function Stored() const {
        Function function{};
        std::memcpy(&function, _function.data(), sizeof function);
        return function;
    }

    void (*_invoke)(const Handler&, Event&) = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _function{};
    void* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

/// A source of events.
///
/// A running handler may subscribe, unsubscribe or destroy the dispatcher. Handlers that it adds first hear the
/// next event; handlers that it removes do not hear the present one.
class EventDispatcher : public Tracked {
public:
    /// Handlers run by falling priority, then in the order of subscription. Subscribing twice is the same as once.
    void AddEventListener(std::string_view type, const Handler& handler, int priority = 0);
    void RemoveEventListener(std::string_view type, const Handler& handler);
    bool HasEventListener(std::string_view type) const;
    std::size_t ListenerCount() const;

    void DispatchEvent(std::string_view type);
    void DispatchEvent(Event& event);

private:
    /// A subscription's place in the order of calls.
    struct Rank {
        int priority = 0;
        std::uint64_t serial = 0;

        bool operator<(const Rank& other) const {
            return priority != other.priority ? priority > other.priority : serial < other.serial;
        }
    };

    struct Subscription {
        std::string type;
        Handler handler;
        Rank rank;
    };

    std::vector<Subscription>::iterator FirstAfter(Rank rank);

    std::vector<Subscription> _subscriptions;
    std::uint64_t _nextSerial = 0;
};

} // namespace brisel::platform
