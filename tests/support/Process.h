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

private:
    pid_t _id = 0;
};

/// Waits in real time until the condition holds; false when it does not within the limit.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120));

} // namespace brisel
