#include "platform/storage/FileStore.h"

#include "platform/Diagnostics.h"
#include "platform/storage/Disk.h"
#include "platform/storage/UnsavedChanges.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace brisel::platform {
namespace {

/// Copies into the room that `target` already has.
void Assign(std::optional<std::string>& target, std::optional<std::string_view> source) {
    if (!source) {
        target.reset();
    } else if (target) {
        target->assign(*source);
    } else {
        target.emplace(*source);
    }
}

} // namespace

/// Every file that has been read or changed, with its latest content, or nothing where it does not exist.
struct FileStore::Cache {
    std::unordered_map<std::string, std::optional<std::string>> files;
    /// Those that are there but could not be read, and why.
    std::map<std::string, SaveFailure, std::less<>> unreadable;
};

/// Carries changes to the disk, in their order, on its own thread.
class FileStore::Writer {
public:
    Writer(Disk& disk, UnsavedChanges* unsaved) : _disk(disk), _unsaved(unsaved) {}

    /// Without content the file is removed.
    void Queue(const std::string& path, const std::optional<std::string>& content) {
        const std::scoped_lock lock(_mutex);
        // A counter that ticks faster than the disk need not leave every value there. The front is being saved.
        if (_queue.size() > 1 && _queue.back().path == path) {
            Retire(std::prev(_queue.end()));
        }
        if (_spare.empty()) {
            _queue.emplace_back();
        } else {
            _queue.splice(_queue.end(), _spare, _spare.begin());
        }
        Change& change = _queue.back();
        change.path.assign(path);
        Assign(change.content, content);
        if (_failure) {
            MarkUnsaved(path);
        }
        if (!_thread.joinable()) {
            _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        }
        _changed.notify_all();
    }

    /// Waits until every change is on the disk, or one has failed again since the call: a change that failed
    /// before is tried again at once.
    void Flush() {
        std::unique_lock lock(_mutex);
        const std::uint64_t attempts = _attempts;
        _retryNow = _stalled;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _queue.empty() || (_stalled && _attempts > attempts); });
    }

private:
    struct Change {
        std::string path;
        std::optional<std::string> content;
    };

    /// A change that fails is tried again, and those after it wait: the disk never holds a later change without an
    /// earlier one, such as a removed marker without the value that it guarded. At the end, what cannot be saved is
    /// given up, and every file keeps what it had.
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
            const Change change = _queue.front();
            lock.unlock();
            const std::optional<SaveFailure> failure = Save(change);
            lock.lock();
            ++_attempts;
            _stalled = failure.has_value();
            if (!_stalled) {
                Retire(_queue.begin());
            }
            Account(change.path, failure);
            if (_stalled && stop.stop_requested()) {
                _spare.splice(_spare.end(), _queue);
            }
            _changed.notify_all();
            if (_stalled && !_queue.empty()) {
                _changed.wait_for(lock, stop, RETRY_DELAY, [this] { return _retryNow; });
                _retryNow = false;
            }
        }
    }

    /// Keeps a change that is done with, and the room of its texts, for a later one.
    void Retire(std::list<Change>::iterator change) { _spare.splice(_spare.end(), _queue, change); }

    /// Nothing when the change is on the disk.
    std::optional<SaveFailure> Save(const Change& change) {
        try {
            change.content ? Replace(change.path, *change.content) : _disk.Remove(change.path);
            return std::nullopt;
        } catch (const std::system_error& error) {
            if (!std::exchange(_failureReported, true)) {
                Report("cannot save " + change.path + ": " + error.code().message());
            }
            return FailureOf(error.code());
        }
    }

    /// After an attempt at a change of `path`: marks every file that waits while one fails, and clears each file
    /// once no change of it waits. A file given up at the end stays marked, so that the end of the run can name it.
    void Account(const std::string& path, std::optional<SaveFailure> failure) {
        if (failure) {
            _failure = failure;
            for (const Change& waiting : _queue) {
                MarkUnsaved(waiting.path);
            }
            return;
        }
        if (_queue.empty()) {
            _failure.reset();
        }
        const bool waits = std::ranges::any_of(_queue, [&](const Change& waiting) { return waiting.path == path; });
        if (!waits && _marked.erase(path) > 0) {
            _unsaved->Landed(path);
        }
    }

    void MarkUnsaved(const std::string& path) {
        if (_unsaved != nullptr) {
            _unsaved->Failed(path, *_failure);
            _marked.insert(path);
        }
    }

    void Replace(const std::string& path, std::string_view content) {
        const std::string draft = path + ".new";
        try {
            _disk.Write(draft, content);
            _disk.Rename(draft, path);
        } catch (const std::system_error&) {
            _disk.Remove(draft);
            throw;
        }
    }

    Disk& _disk;
    UnsavedChanges* _unsaved;
    bool _failureReported = false;
    /// The front change failed at its last attempt.
    bool _stalled = false;
    bool _retryNow = false;
    std::uint64_t _attempts = 0;
    /// Of the failure since which changes wait, if any.
    std::optional<SaveFailure> _failure;
    /// The files marked in `UnsavedChanges`.
    std::set<std::string> _marked;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::list<Change> _queue;
    /// Changes done with, to be used again.
    std::list<Change> _spare;
    /// Starts with the first change. Last, so that it empties the queue before the rest goes.
    std::jthread _thread;
};

FileStore::FileStore(std::shared_ptr<Disk> disk, UnsavedChanges* unsaved)
    : _disk(std::move(disk)),
      _unsaved(unsaved),
      _cache(std::make_unique<Cache>()),
      _writer(std::make_unique<Writer>(*_disk, unsaved)) {}

FileStore::~FileStore() = default;

std::optional<std::string> FileStore::Read(const std::string& path) {
    return Content(path);
}

void FileStore::Write(const std::string& path, std::string_view content) {
    Change(path, content);
}

void FileStore::Remove(const std::string& path) {
    Change(path, std::nullopt);
}

void FileStore::Flush() {
    _writer->Flush();
}

std::optional<std::string>& FileStore::Content(const std::string& path) {
    const auto [file, isNew] = _cache->files.try_emplace(path);
    if (isNew) {
        file->second = Load(path);
    }
    return file->second;
}

std::optional<std::string> FileStore::Load(const std::string& path) {
    try {
        return _disk->Read(path);
    } catch (const std::system_error& error) {
        if (_cache->unreadable.empty()) {
            Report("cannot read " + path + ": " + error.code().message());
        }
        _cache->unreadable.emplace(path, FailureOf(error.code()));
        return std::nullopt;
    }
}

void FileStore::Change(const std::string& path, std::optional<std::string_view> content) {
    std::optional<std::string>& known = Content(path);
    if (const auto unreadable = _cache->unreadable.find(path); unreadable != _cache->unreadable.end()) {
        // Not saved in this run, which the player is told.
        Assign(known, content);
        if (_unsaved != nullptr) {
            _unsaved->Failed(path, unreadable->second);
        }
    } else if (known != content) {
        Assign(known, content);
        _writer->Queue(path, known);
    }
}

} // namespace brisel::platform
