#include "platform/desktop/Browser.h"

#include <array>
#include <optional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisel::platform {
namespace {

using Clock = std::chrono::steady_clock;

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

/// The opener's process, looked at without waiting for it.
class OpenerProcess final : public Opening {
public:
    OpenerProcess(std::optional<pid_t> process, Clock::time_point deadline) : _process(process), _deadline(deadline) {}
    ~OpenerProcess() override { Reap(); }
    OpenerProcess(const OpenerProcess&) = delete;
    OpenerProcess& operator=(const OpenerProcess&) = delete;

    std::optional<bool> Verdict() override {
        Reap();
        if (!_verdict && !_process) {
            // Found ended in a frame that came a little after the deadline, it is still judged by how it ended.
            _verdict = _endedWell;
        } else if (!_verdict && Clock::now() >= _deadline) {
            _verdict = true;
        }
        return _verdict;
    }

    bool Ended() override {
        Reap();
        return !_process;
    }

private:
    void Reap() {
        if (!_process) {
            return;
        }
        int status = 0;
        const pid_t reaped = waitpid(*_process, &status, WNOHANG);
        // Also gone when it cannot be waited for (-1), and then nothing is known of how it ended.
        if (reaped != 0) {
            _endedWell = reaped == *_process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            _process.reset();
        }
    }

    /// Until it has ended and been reaped.
    std::optional<pid_t> _process;
    Clock::time_point _deadline;
    bool _endedWell = false;
    std::optional<bool> _verdict;
};

} // namespace

std::unique_ptr<Opening> OpenInBrowser(const std::string& address, std::chrono::milliseconds verdictTime) {
    const Clock::time_point start = Clock::now();
    return std::make_unique<OpenerProcess>(SpawnOpener(address), start + verdictTime);
}

} // namespace brisel::platform
