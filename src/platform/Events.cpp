/*
 * Keeps all subscriptions in one vector sorted by rank, and dispatches by walking it while the
 * handlers may change it. A rank is falling priority, then rising serial, and no two are equal, so
 * the walk can resume after the rank it has just served. Entries whose object is gone stay until
 * the next `AddEventListener`; queries and dispatch skip them.
 */
#include "platform/Events.h"

#include <algorithm>
#include <stdexcept>

namespace brisel::platform {

void ThrowMismatch(const Event& event, std::string_view taken) {
    const std::string_view given =
        VisitStruct(event.Kind(), []<class Given>(std::type_identity<Given>) { return Given::STRUCT_NAME; });
    throw std::logic_error("A handler that takes a " + std::string(taken) + " was given the event \"" +
                           std::string(event.type) + "\", whose struct is " + std::string(given) + ".");
}

void EventDispatcher::AddEventListener(std::string_view type, const Handler& handler, int priority) {
    // Handlers compare by object address and function alone. A new object at a dead one's address
    // would match the old entry and be taken for subscribed, so dead entries go first.
    std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription.handler; });
    const bool subscribed = std::ranges::any_of(_subscriptions, [&](const Subscription& subscription) {
        return subscription.type == type && subscription.handler == handler;
    });
    if (handler && !subscribed) {
        const Rank rank{priority, _nextSerial++};
        // Inserting by rank keeps the vector sorted: among priorities 5, 0, 0, a new 5 lands
        // second and a new 0 last.
        _subscriptions.insert(FirstAfter(rank), {std::string(type), handler, rank});
    }
}

void EventDispatcher::RemoveEventListener(std::string_view type, const Handler& handler) {
    std::erase_if(_subscriptions, [&](const Subscription& subscription) {
        return subscription.type == type && subscription.handler == handler;
    });
}

bool EventDispatcher::HasEventListener(std::string_view type) const {
    return std::ranges::any_of(_subscriptions, [&](const Subscription& subscription) {
        return subscription.type == type && subscription.handler;
    });
}

std::size_t EventDispatcher::ListenerCount() const {
    return std::ranges::count_if(
        _subscriptions, [](const Subscription& subscription) { return static_cast<bool>(subscription.handler); });
}

void EventDispatcher::DispatchEvent(std::string_view type) {
    Event event{type};
    DispatchEvent(event);
}

void EventDispatcher::DispatchEvent(Event& event) {
    const auto lifetime = Lifetime();
    // Handlers added during this dispatch get this serial or a higher one, which is how the walk
    // knows to pass them over.
    const std::uint64_t firstNewSerial = _nextSerial;
    auto next = _subscriptions.begin();
    while (next != _subscriptions.end()) {
        if (next->type != event.type || next->rank.serial >= firstNewSerial || !next->handler) {
            ++next;
            continue;
        }
        // The handler may change the list in any way, so the walk goes on from a rank rather than from a position.
        const Rank rank = next->rank;
        // Calls a copy, because the handler may remove its own entry or make the vector reallocate
        // while it is still running.
        Handler(next->handler)(event);
        // The handler has destroyed this dispatcher, so no member may be touched any more.
        if (lifetime.expired()) {
            return;
        }
        next = FirstAfter(rank);
    }
}

std::vector<EventDispatcher::Subscription>::iterator EventDispatcher::FirstAfter(Rank rank) {
    return std::ranges::upper_bound(_subscriptions, rank, std::less{}, &Subscription::rank);
}

} // namespace brisel::platform
