#include "support/Process.h"

#include "support/ChildProcess.h"

#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisel {

Process::Process(std::vector<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
    }
}

Process::~Process() {
    if (_id != 0) {
        Interrupt(SIGTERM);
    }
}

int Process::Wait() {
    return AwaitExitCode(std::exchange(_id, 0));
}

std::optional<int> Process::WaitAtMost(std::chrono::seconds limit) {
    // Only looks, so that `Wait` still finds the end and its code.
    const auto ended = [&] {
        siginfo_t end{};
        return waitid(P_PID, _id, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == _id;
    };
    return Eventually(ended, limit) ? std::optional(Wait()) : std::nullopt;
}

int Process::Interrupt(int signal) {
    kill(_id, signal);
    return Wait();
}

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace brisel
