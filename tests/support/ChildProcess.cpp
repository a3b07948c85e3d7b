/*
 * Forks the test program to run a function in a process of its own, and turns the way it ended
 * into one exit code.
 */
#include "support/ChildProcess.h"

#include "platform/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace brisel {
namespace {

[[noreturn]] void BeChild(const std::function<int()>& body) {
    // Stays a failure if the body throws.
    int code = EXIT_FAILURE;
    try {
        code = body();
    } catch (const std::exception& error) {
        platform::Report(error.what());
    }
    // What the parent owns, such as its data directory, is not the child's to clean up.
    std::fflush(nullptr);
    // Skips destructors and exit handlers, and does not flush, hence the line above.
    _exit(code);
}

} // namespace

int RunInChildProcess(const std::function<int()>& body) {
    return AwaitExitCode(StartChildProcess(body));
}

pid_t StartChildProcess(const std::function<int()>& body) {
    // Otherwise the child would inherit unwritten output and print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        BeChild(body);
    }
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot run a child process");
    }
    return child;
}

int AwaitExitCode(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return EXIT_FAILURE;
    }
    // A child ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_EXIT_BASE + WTERMSIG(status);
}

} // namespace brisel
