#include "platform/desktop/WindowBackend.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "support/DataDirectory.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

/// The desktop's back end, without the wait for the next frame, which has no part in where input goes.
struct Unhurried : WindowBackend {
    using WindowBackend::WindowBackend;
    void SleepUntil(Duration /*time*/) override {}
};

/// A square that notes where each turn of the wheel that reaches it happened, and how far it went.
struct Pad : Shape {
    explicit Pad(Rect area) {
        graphics.FillRect(area, 0, 0);
        AddEventListener(WheelEvent::WHEEL, {this, &Pad::Hear});
    }
    void Hear(const WheelEvent& wheel) { turns.emplace_back(wheel.stage, wheel.notches); }

    std::vector<std::pair<Point, double>> turns;
};

/// The desktop's own back end and a runtime on it, on SDL's dummy video driver, which shows nothing; the test program
/// keeps sound on its dummy driver too. The dummy desktop is smaller than the stage, so the window is too.
struct WindowBackendTest : testing::Test {
    Variable video{"SDL_VIDEODRIVER", "dummy"};
    DataDirectory files;
    Unhurried backend{{640, 960}};
    Runtime runtime{backend, {.dataDirectory = files.Path()}};
};

TEST_F(WindowBackendTest, AWheelTurnedAwayFromThePlayerScrollsBackAtThePointersPlaceOnTheStageAndSidewaysNotAtAll) {
    // Around three quarters of the stage's width and height, where three quarters of the window's must land.
    Pad pad({430, 670, 100, 100});
    runtime.GetStage().AddChild(pad);
    const Size window = backend.GetWindow().GetSize();
    ASSERT_LT(window.width, 640);

    struct Turn {
        float sideways;
        /// SDL's: away from the player.
        float up;
        /// What reaches the stage: towards the player.
        std::optional<double> notches;
    };
    for (const Turn turn : {Turn{0, 1, -1}, {0, -2, 2}, {0, 0.25F, -0.25}, {-1.5F, 1, -1}, {3, 0, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << turn.sideways << ", " << turn.up);
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.x = static_cast<Sint32>(turn.sideways);
        event.wheel.y = static_cast<Sint32>(turn.up);
        event.wheel.preciseX = turn.sideways;
        event.wheel.preciseY = turn.up;
        event.wheel.mouseX = window.width * 3 / 4;
        event.wheel.mouseY = window.height * 3 / 4;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        pad.turns.clear();
        runtime.RunFrame();

        if (!turn.notches) {
            EXPECT_THAT(pad.turns, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(pad.turns.size(), 1);
        const auto [where, notches] = pad.turns[0];
        // A pixel of the window is more than one of the stage.
        EXPECT_NEAR(where.x, 480, 2);
        EXPECT_NEAR(where.y, 720, 2);
        EXPECT_EQ(notches, *turn.notches);
    }
}

/// A square that counts its taps, and that the back key may tap.
struct Control : Shape {
    explicit Control(Rect area, bool back) {
        graphics.FillRect(area, 0, 0);
        backControl = back;
        AddEventListener(TouchEvent::TAP, {this, &Control::Hear});
    }
    void Hear() { ++taps; }

    int taps = 0;
};

/// Presses and lets go of a key, as SDL reports it; `repeat` as SDL marks a key that is held down.
void Press(SDL_Keycode key, bool repeat = false) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
}

TEST_F(WindowBackendTest, EscapeTapsTheForemostBackControlOnceAndNoOtherKeyDoesAnything) {
    Control behind({100, 100, 100, 100}, true);
    Control front({300, 300, 100, 100}, true);
    Control plain({500, 500, 100, 100}, false);
    for (Control* control : {&behind, &front, &plain}) {
        runtime.GetStage().AddChild(*control);
    }

    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_q, SDLK_AC_BACK}) {
        Press(key);
    }
    Press(SDLK_ESCAPE, true);
    runtime.RunFrame();
    EXPECT_EQ(front.taps + behind.taps + plain.taps, 0);

    Press(SDLK_ESCAPE);
    runtime.RunFrame();
    EXPECT_EQ(front.taps, 1);
    EXPECT_EQ(behind.taps, 0) << "only the foremost";

    // Hidden, the front one is passed over; covered, the one behind takes no tap through the cover.
    front.visible = false;
    Control cover({50, 50, 200, 200}, false);
    runtime.GetStage().AddChild(cover);
    Press(SDLK_ESCAPE);
    runtime.RunFrame();
    EXPECT_EQ(behind.taps, 0);
    EXPECT_EQ(cover.taps, 0);

    runtime.GetStage().RemoveChild(cover);
    Press(SDLK_ESCAPE);
    runtime.RunFrame();
    EXPECT_EQ(behind.taps, 1);
    EXPECT_EQ(plain.taps, 0);
}

} // namespace
} // namespace brisel::platform
