#pragma once

#include <chrono>
#include <functional>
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
    int Interrupt(int signal);

private:
    pid_t _id = 0;
};

/// Waits in real time until the condition holds; false when it does not within the limit.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120));

} // namespace brisel
