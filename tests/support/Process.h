#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace brisel {

/// Another program, running beside this one with its output going to a file. It is ended with this object.
class Process {
public:
    Process(std::vector<std::string> command, const std::string& outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return _id; }
    /// Waits for the end and returns the exit code; 128 plus the signal if one ended it.
    int Wait();
    /// The same, but gives nothing and leaves the program running when it has not ended within the limit.
    std::optional<int> WaitAtMost(std::chrono::seconds limit);
    int Interrupt(int signal);

    /// The exit code once it has ended, in the same way, and still there for `Wait`; nothing while it runs.
    std::optional<int> ExitCode() const;
    /// Waits as `Eventually` does for something that this program is to bring about, but gives up as soon as the
    /// program has ended without it, since nothing will bring it then. Say `Account()` in the test's message.
    bool AwaitWhileRunning(const std::function<bool()>& condition,
                           std::chrono::seconds limit = std::chrono::seconds(120)) const;
    /// For a test's message: whether the program still runs or how it ended, and what it has printed.
    std::string Account() const;

private:
    std::string _name;
    std::string _outputFile;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

/// Waits in real time until the condition holds; false when it does not within the limit.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120));

} // namespace brisel
