#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace brisel::platform {

/// How long a disk that refused a change is left alone before it is asked again.
constexpr std::chrono::seconds RETRY_DELAY{1};

/// Why a change could not reach the disk, in the terms of what a player can do about it; the clearest first.
enum class SaveFailure { DISK_FULL, READ_ONLY, IN_USE, DISK_ERROR };

/// Of a failed system call.
SaveFailure FailureOf(const std::error_code& error);
/// A few words for the player, such as "The disk is full".
std::string_view Explain(SaveFailure failure);
/// The same, to go within a sentence, such as "the disk is full".
std::string ExplainWithinASentence(SaveFailure failure);

/// The files whose latest changes have not reached the disk yet, each with the cause of its last failure. The file
/// store and the databases keep it up to date; the notice on screen and the end of the run read it. Any thread may
/// use it.
class UnsavedChanges {
public:
    /// Tries a file's changes again. It runs on the game's thread.
    using Retry = std::function<void()>;

    struct File {
        std::string path;
        SaveFailure failure = SaveFailure::DISK_ERROR;
    };

    /// Marks a file as unsaved. `retry`, when given, is run by `RetryAll`; without it, the owner tries again itself,
    /// or no one will.
    void Failed(const std::string& path, SaveFailure failure, Retry retry = {});
    /// Every change of the file is on the disk.
    void Landed(const std::string& path);

    bool Empty() const;
    /// The clearest of the files' failures, which holds while they do; nothing once every change has landed.
    std::optional<SaveFailure> Failure() const;
    /// In the order of their paths.
    std::vector<File> Files() const;

    /// Runs every retry that was given, on the game's thread.
    void RetryAll();

private:
    struct Entry {
        SaveFailure failure;
        Retry retry;
    };

    mutable std::mutex _mutex;
    std::map<std::string, Entry, std::less<>> _files;
};

} // namespace brisel::platform
