#include "platform/Events.h"

#include <gtest/gtest.h>

#include <functional>

namespace brisel::platform {
namespace {

struct Listener : Tracked {
    Listener(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}

    void Hear() {
        log += name;
        if (const auto action = then) {
            action();
        }
    }
    Handler AsHandler() { return {this, &Listener::Hear}; }

    std::string& log;
    char name;
    std::function<void()> then;
};

struct EventsTest : testing::Test {
    std::string Send() {
        log.clear();
        source->DispatchEvent("event");
        return log;
    }
    void Subscribe(Listener& listener, int priority = 0) {
        source->AddEventListener("event", listener.AsHandler(), priority);
    }

    std::string log;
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
    EXPECT_EQ(Send(), "cab");
}

TEST_F(EventsTest, ARemovedHandlerMissesTheRunningEventAndAnAddedOneWaitsForTheNext) {
    Subscribe(a);
    Subscribe(b);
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
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(Send(), "ab");
    EXPECT_EQ(source->ListenerCount(), 2);
}

TEST_F(EventsTest, AHandlerMayDestroyTheSource) {
    Subscribe(a);
    Subscribe(b);
    a.then = [&] { source.reset(); };
    EXPECT_EQ(Send(), "a");
}

} // namespace
} // namespace brisel::platform
