/*
 * Sorts system errors into the few causes a player is told of, puts them into words, and keeps the
 * unsaved files by path. `Failed` adds or replaces an entry and `Landed` drops it, while the
 * queries hand out copies made under the same mutex, so no caller holds a reference into the map.
 */
#include "platform/storage/UnsavedChanges.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace brisel::platform {

SaveFailure FailureOf(const std::error_code& error) {
    // Other categories number their errors in their own way, so an equal value there would not
    // mean the same `errno`.
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SaveFailure::DISK_ERROR;
    }
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveFailure::DISK_FULL;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveFailure::READ_ONLY;
    case EBUSY:
    case ETXTBSY:
        return SaveFailure::IN_USE;
    default:
        return SaveFailure::DISK_ERROR;
    }
}

std::string_view Explain(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::DISK_FULL:
        return "The disk is full";
    case SaveFailure::READ_ONLY:
        return "The data folder is read-only";
    case SaveFailure::IN_USE:
        return "The files are in use";
    case SaveFailure::DISK_ERROR:
        // Leaves for the return after the switch, which also covers a value outside the enum.
        break;
    }
    return "The disk reports an error";
}

std::string ExplainWithinASentence(SaveFailure failure) {
    std::string words(Explain(failure));
    // `std::tolower` is undefined for a negative `char`, hence the cast. `front` needs a text that
    // is not empty, which holds for every one in `Explain`.
    words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    return words;
}

void UnsavedChanges::Failed(const std::string& path, SaveFailure failure, Retry retry) {
    const std::scoped_lock lock(_mutex);
    // Replaces the whole entry, so a retry given with an earlier failure is dropped when the new
    // one brings none.
    _files.insert_or_assign(path, Entry{failure, std::move(retry)});
}

void UnsavedChanges::Landed(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _files.erase(path);
}

bool UnsavedChanges::Empty() const {
    const std::scoped_lock lock(_mutex);
    return _files.empty();
}

std::optional<SaveFailure> UnsavedChanges::Failure() const {
    const std::scoped_lock lock(_mutex);
    std::optional<SaveFailure> clearest;
    for (const auto& [path, entry] : _files) {
        // Relies on the order of the enum, clearest first: `IN_USE` and `DISK_FULL` together give
        // `DISK_FULL`. The first file is compared with itself, and without files the result stays
        // empty.
        clearest = std::min(clearest.value_or(entry.failure), entry.failure);
    }
    return clearest;
}

std::vector<UnsavedChanges::File> UnsavedChanges::Files() const {
    const std::scoped_lock lock(_mutex);
    std::vector<File> files;
    for (const auto& [path, entry] : _files) {
        files.push_back({path, entry.failure});
    }
    return files;
}

void UnsavedChanges::RetryAll() {
    // Copies, because a retry that calls `Landed` erases its entry, and with it the function that
    // would still be running.
    std::vector<Retry> retries;
    {
        const std::scoped_lock lock(_mutex);
        for (const auto& [path, entry] : _files) {
            if (entry.retry) {
                retries.push_back(entry.retry);
            }
        }
    }
    // Outside the lock: a retry reports how it went.
    for (const Retry& retry : retries) {
        retry();
    }
}

} // namespace brisel::platform
