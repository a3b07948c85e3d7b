#include "platform/desktop/Browser.h"

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisel::platform {
namespace {

/// An opener without a program for the address gives up at once; one that found a browser may live as long as it.
constexpr std::chrono::milliseconds VERDICT_TIME{400};

std::optional<pid_t> SpawnOpener(std::string address) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    }
    // In a process group of its own, so that interrupting the game in a terminal does not close the browser too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t process = 0;
    const int error = posix_spawnp(&process, opener.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

bool ExitsWell(pid_t process) {
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool OpenInBrowser(const std::string& address) {
    const std::optional<pid_t> process = SpawnOpener(address);
    if (!process) {
        return false;
    }
    std::packaged_task<bool(pid_t)> watch(ExitsWell);
    std::future<bool> verdict = watch.get_future();
    std::thread(std::move(watch), *process).detach();
    return verdict.wait_for(VERDICT_TIME) == std::future_status::timeout || verdict.get();
}

} // namespace brisel::platform
