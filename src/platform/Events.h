#pragma once

#include "platform/Geometry.h"
#include "platform/Tracked.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brisel::platform {

class DisplayObject;

/// Which of the structs below an event is. A handler checks it before it takes the event as the struct that it
/// expects, since taking a wheel's event as a touch's would read what is not there.
enum class EventKind : std::uint8_t { PLAIN, TOUCH, WHEEL };

/// A named notification.
///
/// Events are not copied: a copy into a base would keep the kind of what it was copied from, and lie about itself.
struct Event {
    static constexpr std::string_view STRUCT_NAME = "Event";

    Event() = default;
    explicit Event(std::string_view name) : type(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    EventKind Kind() const { return _kind; }

    std::string_view type;

protected:
    /// For the structs that derive from this one, each of which names its own kind.
    explicit Event(EventKind kind) : _kind(kind) {}

private:
    EventKind _kind = EventKind::PLAIN;
};

/// Something done at a point of the screen. It starts at the object there and travels up to the stage.
struct PointerEvent : Event {
    static constexpr std::string_view STRUCT_NAME = "PointerEvent";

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

protected:
    explicit PointerEvent(EventKind kind) : Event(kind) {}
};

/// A step of a finger's contact with the screen.
struct TouchEvent : PointerEvent {
    static constexpr std::string_view STRUCT_NAME = "TouchEvent";
    static constexpr std::string_view BEGIN = "touchBegin";
    static constexpr std::string_view MOVE = "touchMove";
    static constexpr std::string_view END = "touchEnd";
    /// The finger has left the object. Sent only to those objects that it has left altogether.
    static constexpr std::string_view OUT = "touchOut";
    /// The finger came down and went up on the same object; follows `END`.
    static constexpr std::string_view TAP = "touchTap";

    TouchEvent() : PointerEvent(EventKind::TOUCH) {}

    int finger = 0;
};

/// A turn of the mouse wheel, at the pointer.
struct WheelEvent : PointerEvent {
    static constexpr std::string_view STRUCT_NAME = "WheelEvent";
    static constexpr std::string_view WHEEL = "wheel";

    WheelEvent() : PointerEvent(EventKind::WHEEL) {}

    /// Notches towards the player, which reads on down a page; negative away. A precise wheel gives fractions.
    double notches = 0;

    /// How far a scroll view of that height goes for the turn. An eighth of the view a notch is a few lines of text, as
    /// a reader expects of a wheel, and leaves most of what was in view on the screen.
    double ScrollDistance(double viewHeight) const { return notches * viewHeight / 8; }
};

/// Calls `visit` with a `std::type_identity` of the struct that an event of that kind is.
template <class Visit>
constexpr auto VisitStruct(EventKind kind, Visit visit) {
    switch (kind) {
    case EventKind::TOUCH:
        return visit(std::type_identity<TouchEvent>{});
    case EventKind::WHEEL:
        return visit(std::type_identity<WheelEvent>{});
    case EventKind::PLAIN:
        break;
    }
    return visit(std::type_identity<Event>{});
}

/// Throws the misuse of giving a handler that takes a `taken` an event that is not one.
[[noreturn]] void ThrowMismatch(const Event& event, std::string_view taken);

/// The event as what a handler's parameter refers to, such as a `const TouchEvent&`. Throws when the event is not of
/// that struct, where a cast would be undefined.
template <class Parameter>
Parameter EventAs(Event& event) {
    using Struct = std::remove_cvref_t<Parameter>;
    static_assert(std::is_lvalue_reference_v<Parameter> && std::derived_from<Struct, Event>,
                  "a handler takes nothing or a reference to an event");
    const bool isOne = VisitStruct(
        event.Kind(), []<class Given>(std::type_identity<Given>) { return std::derived_from<Given, Struct>; });
    if (!isOne) {
        ThrowMismatch(event, Struct::STRUCT_NAME);
    }
    return static_cast<Parameter>(event);
}

/// A function that answers events: a member function with its object, `{this, &Popup::OnClose}`, or a static
/// function. It takes nothing, or a reference to an event of a kind, such as an `Event&` or a `const TouchEvent&`; it
/// is given only events of that kind, and any other is the caller's mistake, which throws.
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
            Deliver(ParametersOf(stored), event, [&](auto&... taken) { (object->*stored)(taken...); });
        };
    }

    template <class... Parameter>
    Handler(void (*function)(Parameter...)) { // NOLINT(google-explicit-constructor): a function is a handler
        Store(function);
        _invoke = [](const Handler& self, Event& event) {
            Deliver(Parameters<Parameter...>{}, event, self.Stored<void (*)(Parameter...)>());
        };
    }

    /// Whether there is something to call: a function was given, and its object still exists.
    explicit operator bool() const { return _invoke != nullptr && (_object == nullptr || !_lifetime.expired()); }

    void operator()(Event& event) const { _invoke(*this, event); }

    bool operator==(const Handler& other) const { return _object == other._object && _function == other._function; }

private:
    template <class... Parameter>
    struct Parameters {};

    /// What a member function takes, whatever its class, its result and its constness.
    template <class Result, class Class, class... Parameter>
    static Parameters<Parameter...> ParametersOf(Result (Class::* /*method*/)(Parameter...)) {
        return {};
    }
    template <class Result, class Class, class... Parameter>
    static Parameters<Parameter...> ParametersOf(Result (Class::* /*method*/)(Parameter...) const) {
        return {};
    }

    /// Calls `function` with what it takes of the event.
    template <class... Parameter, class Function>
    static void Deliver(Parameters<Parameter...> /*taken*/, Event& event, Function function) {
        static_assert(sizeof...(Parameter) <= 1, "a handler takes nothing or a reference to an event");
        function(EventAs<Parameter>(event)...);
    }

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
