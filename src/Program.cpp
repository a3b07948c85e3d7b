/*
 * Starts the game on the desktop, building `Main` before the loop runs and destroying it once the
 * loop returns.
 */
#include "Main.h"

#include "platform/Runtime.h"
#include "platform/desktop/Desktop.h"

int main(int argc, char** argv) {
    return brisel::platform::RunOnDesktop({argv, argv + argc}, [](brisel::platform::Runtime& runtime) {
        brisel::Main application;
        runtime.Run();
    });
}
