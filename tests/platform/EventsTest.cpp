/*
 * Checks how a dispatcher passes events to its handlers: in which order, what happens when
 * handlers or the dispatcher itself go away during an event, and which kinds of event a handler
 * accepts. Listeners append their letter to one shared log and may then run an action in the
 * middle of the dispatch, so the string that Send returns tells who ran and when. The last test
 * calls handlers directly, without a dispatcher.
 */
#include "platform/Events.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace brisel::platform {
namespace {

struct Listener : Tracked {
    Listener(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}

    void Hear() {
        log += name;
        // Runs a copy, so that the action stays alive even if it replaces the original or destroys
        // this listener. An empty one is skipped, as calling it would throw.
        if (const auto action = then) {
            action();
        }
    }
    // Makes a new handler at each call. Subscribing twice and removing still work because handlers
    // for the same listener and method count as equal.
    Handler AsHandler() { return {this, &Listener::Hear}; }

    std::string& log;
    char name;
    std::function<void()> then;
};

struct EventsTest : testing::Test {
    // Returns the letters of this one event. After the dispatch it reads only the log, since a
    // handler may have destroyed the source.
    std::string Send() {
        log.clear();
        source->DispatchEvent("event");
        return log;
    }
    void Subscribe(Listener& listener, int priority = 0) {
        source->AddEventListener("event", listener.AsHandler(), priority);
    }

    std::string log;
    // Held by pointer so that a test can destroy it while it is dispatching.
    std::unique_ptr<EventDispatcher> source = std::make_unique<EventDispatcher>();
    Listener a{log, 'a'};
    Listener b{log, 'b'};
    Listener c{log, 'c'};
};

TEST_F(EventsTest, HandlersRunOnceEachByPriorityAndThenInOrder) {
    Subscribe(a);
    Subscribe(b);
    Subscribe(a);
    Subscribe(c, 1);
    source->AddEventListener("other", b.AsHandler());
    // The priority of 1 puts c first. The second subscription of a neither runs it twice nor moves
    // it behind b, and b's handler for the other event stays silent.
    EXPECT_EQ(Send(), "cab");
}

TEST_F(EventsTest, ARemovedHandlerMissesTheRunningEventAndAnAddedOneWaitsForTheNext) {
    Subscribe(a);
    Subscribe(b);
    // While the event runs, a removes itself and b, whose turn has not come, and adds c. The first
    // event therefore logs only a, and the second only c.
    a.then = [&] {
        source->RemoveEventListener("event", a.AsHandler());
        source->RemoveEventListener("event", b.AsHandler());
        Subscribe(c);
    };
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "c");
}

TEST_F(EventsTest, NoSubscriptionOutlivesItsOwner) {
    auto doomed = std::make_unique<Listener>(log, 'd');
    Subscribe(a);
    Subscribe(*doomed);
    Subscribe(b);
    // The doomed listener is destroyed just before its turn. It must be skipped without cutting
    // off b behind it, and its entry must be gone from the count.
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(Send(), "ab");
    EXPECT_EQ(source->ListenerCount(), 2);
}

TEST_F(EventsTest, AHandlerMayDestroyTheSource) {
    Subscribe(a);
    Subscribe(b);
    // Destroys the dispatcher inside its own DispatchEvent, which must then end without calling b
    // or touching its members again.
    a.then = [&] { source.reset(); };
    EXPECT_EQ(Send(), "a");
}

/// Handlers of each kind of event, which note what they were given.
struct Taker : Tracked {
    void Nothing() { called = true; }
    void AnyEvent(Event& event) { Hear(event); }
    void Pointer(PointerEvent& pointer) { Hear(pointer); }
    void Touch(const TouchEvent& touch) { Hear(touch); }
    static void FreeTouch(TouchEvent& touch) { Hear(touch); }
    static void FreeWheel(const WheelEvent& wheel) { Hear(wheel); }

    static void Hear(const Event& event) {
        called = true;
        // Keeps the address, to show that the handler was given the very event that was sent and
        // not a copy.
        heard = &event;
    }

    // Static because the free functions have no object to write to, so the test must reset both
    // fields before each call.
    static inline bool called = false;
    static inline const Event* heard = nullptr;
};

TEST(HandlerTest, RunsOnlyForTheKindsOfEventThatItsFunctionTakesAndThrowsForAnyOther) {
    Event plain("plain");
    TouchEvent touch;
    touch.type = TouchEvent::BEGIN;
    WheelEvent wheel;
    wheel.type = WheelEvent::WHEEL;
    const std::array<Event*, 3> events{&plain, &touch, &wheel};

    Taker taker;
    struct Case {
        const char* takes;
        Handler handler;
        /// For the plain event, the touch and the wheel.
        std::array<bool, 3> runs;
    };
    // A handler for a base struct also takes the structs derived from it: the PointerEvent row
    // runs for the touch and the wheel, but not for the plain event.
    const Case cases[] = {{"nothing", {&taker, &Taker::Nothing}, {true, true, true}},
                          {"Event&", {&taker, &Taker::AnyEvent}, {true, true, true}},
                          {"PointerEvent&", {&taker, &Taker::Pointer}, {false, true, true}},
                          {"const TouchEvent&", {&taker, &Taker::Touch}, {false, true, false}},
                          {"TouchEvent&, free", &Taker::FreeTouch, {false, true, false}},
                          {"const WheelEvent&, free", &Taker::FreeWheel, {false, false, true}}};
    for (const Case& handlerCase : cases) {
        for (std::size_t index = 0; index < events.size(); ++index) {
            Event& event = *events[index];
            SCOPED_TRACE(std::string(handlerCase.takes) + " given " + std::string(event.type));
            Taker::called = false;
            Taker::heard = nullptr;
            if (handlerCase.runs[index]) {
                EXPECT_NO_THROW(handlerCase.handler(event));
                EXPECT_TRUE(Taker::called);
                // The handler that takes no event leaves this null.
                EXPECT_TRUE(Taker::heard == nullptr || Taker::heard == &event);
            } else {
                EXPECT_THROW(handlerCase.handler(event), std::logic_error);
                // The mismatch must be found before the function is entered, not after.
                EXPECT_FALSE(Taker::called);
            }
        }
    }
    EXPECT_THAT([&] { Handler (&Taker::FreeTouch)(wheel); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq(
                    "A handler that takes a TouchEvent was given the event \"wheel\", whose struct is WheelEvent.")));
}

} // namespace
} // namespace brisel::platform
