/*
 * Starts a program with its output going to a file, and follows it by its process id. The methods
 * share `_id`: it is set until `Wait` collects the end, and 0 from then on, when `_exitCode`
 * answers instead. Waits with a limit poll through `Eventually`.
 */
#include "support/Process.h"

#include "support/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisel {

Process::Process(std::vector<std::string> command, const std::string& outputFile)
    : _name(command.at(0)), _outputFile(outputFile) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The arguments point into these strings, so `command` must stay unchanged until the spawn is
    // done.
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // Comes after the opening of the file, so that errors land in it too.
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
    if (_id != 0) {
        // The id is cleared as it is handed over, so a second `Wait` returns the stored code, and
        // the destructor sends no signal to an id that the system may have given to another
        // process.
        _exitCode = AwaitExitCode(std::exchange(_id, 0));
    }
    return _exitCode.value_or(EXIT_FAILURE);
}

std::optional<int> Process::WaitAtMost(std::chrono::seconds limit) {
    return Eventually([&] { return ExitCode().has_value(); }, limit) ? std::optional(Wait()) : std::nullopt;
}

std::optional<int> Process::ExitCode() const {
    if (_id == 0) {
        return _exitCode;
    }
    // Only looks, so that `Wait` still finds the end and its code.
    siginfo_t end{};
    // While the program runs, `waitid` succeeds but leaves `si_pid` at the 0 set above, so success
    // alone does not mean an end.
    if (waitid(P_PID, static_cast<id_t>(_id), &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != _id) {
        return std::nullopt;
    }
    // A program ended by SIGTERM, signal 15, gives 128 + 15 = 143.
    return end.si_code == CLD_EXITED ? end.si_status : SIGNAL_EXIT_BASE + end.si_status;
}

bool Process::AwaitWhileRunning(const std::function<bool()>& condition, std::chrono::seconds limit) const {
    bool ended = false;
    // `ended` is set only when the condition has just failed, so it also tells which of the two
    // stopped the wait.
    const bool held = Eventually([&] { return condition() || (ended = ExitCode().has_value()); }, limit);
    // What it brought about just before it ended counts.
    return held && (!ended || condition());
}

std::string Process::Account() const {
    std::string account = _name;
    if (const std::optional<int> code = ExitCode(); !code) {
        account += " is still running";
    } else if (*code > SIGNAL_EXIT_BASE) {
        account += " was ended by signal " + std::to_string(*code - SIGNAL_EXIT_BASE) + " (" +
                   strsignal(*code - SIGNAL_EXIT_BASE) + ")";
    } else {
        account += " has ended with exit code " + std::to_string(*code);
    }
    std::ostringstream output;
    output << std::ifstream(_outputFile).rdbuf();
    return account + (output.view().empty() ? ", and printed nothing" : ", and printed:\n" + output.str());
}

int Process::Interrupt(int signal) {
    // An id of 0 would make `kill` signal this program's whole process group.
    if (_id != 0) {
        kill(_id, signal);
    }
    return Wait();
}

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so it gets one try even with a limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace brisel
