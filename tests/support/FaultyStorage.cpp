/*
 * Makes one numbered disk operation go wrong, whether it comes from the save files or from SQLite.
 * The `Disk` overrides cover the former; a copy of SQLite's default file system, registered as the
 * new default, covers the latter. Both ask `Strikes` or `StrikesRead` before they do the real
 * work, and these share one counter. Once armed, the save thread is let through only while
 * `SaveFiles` flushes, which keeps the numbering repeatable.
 */
#include "support/FaultyStorage.h"

#include "platform/Runtime.h"
#include "platform/storage/FileStore.h"

#include <sqlite3.h>

#include <csignal>
#include <limits>
#include <map>
#include <system_error>

namespace brisel {
namespace {

using platform::Runtime;

// SQLite reaches the disk through tables of plain functions. These are copies of the real ones, with entries replaced.
FaultyStorage* storage = nullptr;
// The default file system from before, to which the replaced functions pass on their work.
sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs faultySystem;

// SQLite sees only the base part; the extra pointer leads from an open file back to its real
// functions.
struct FaultyMethods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

/// By the real table: a database has another than its journal.
std::map<const sqlite3_io_methods*, FaultyMethods> faultyMethods;

// The cast holds only for files whose table was set by `Wrap`.
const sqlite3_io_methods& Real(const sqlite3_file* file) {
    return *static_cast<const FaultyMethods*>(file->pMethods)->real;
}

int ReadBytes(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return storage->StrikesRead() ? SQLITE_IOERR_READ : Real(file).xRead(file, bytes, count, offset);
}

int WriteBytes(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // A struck write still puts the first half on the disk: of 4096 bytes, 2048 arrive before
    // SQLite is told that the disk is full.
    const auto write = [&](int length) { return Real(file).xWrite(file, bytes, length, offset); };
    return storage->Strikes([&] { write(count / 2); }) ? SQLITE_FULL : write(count);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return storage->Strikes() ? SQLITE_IOERR_TRUNCATE : Real(file).xTruncate(file, size);
}

int Sync(sqlite3_file* file, int flags) {
    return storage->Strikes() ? SQLITE_IOERR_FSYNC : Real(file).xSync(file, flags);
}

const FaultyMethods& Wrap(const sqlite3_io_methods* real) {
    // Open files keep a pointer to the entry, which stays valid because a map does not move its
    // elements. A second file with the same real table shares the entry.
    FaultyMethods& methods = faultyMethods.try_emplace(real, FaultyMethods{*real, real}).first->second;
    methods.xRead = ReadBytes;
    methods.xWrite = WriteBytes;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    return methods;
}

int Open(sqlite3_vfs* /*system*/, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    // Stays null when the open is struck, which tells SQLite that there is no file to close.
    file->pMethods = nullptr;
    bool creates = (flags & SQLITE_OPEN_CREATE) != 0;
    // This only looks ahead and counts nothing; the operation is counted once, further down.
    if (creates && (flags & SQLITE_OPEN_MAIN_DB) != 0 && storage->RefusesChanges()) {
        // As in a read-only folder: a database that is there opens for reading only, and a missing one not at all.
        flags = (flags & ~(SQLITE_OPEN_CREATE | SQLITE_OPEN_READWRITE)) | SQLITE_OPEN_READONLY;
        creates = false;
    }
    const int status = (creates ? storage->Strikes() : storage->StrikesRead())
                           ? SQLITE_CANTOPEN
                           : realSystem->xOpen(realSystem, name, file, flags, grantedFlags);
    // The real open may set a table even when it fails, and SQLite then closes the file through
    // it, so the status is not what decides.
    if (file->pMethods != nullptr) {
        file->pMethods = &Wrap(file->pMethods);
    }
    return status;
}

int Delete(sqlite3_vfs* /*system*/, const char* name, int syncFolder) {
    return storage->Strikes() ? SQLITE_IOERR_DELETE : realSystem->xDelete(realSystem, name, syncFolder);
}

void FailIf(bool struck) {
    if (struck) {
        throw std::system_error(std::make_error_code(std::errc::io_error));
    }
}

} // namespace

FaultyStorage::FaultyStorage() {
    storage = this;
    realSystem = sqlite3_vfs_find(nullptr);
    // Everything that is not replaced keeps the real behaviour, including the size that SQLite
    // reserves for a file object.
    faultySystem = *realSystem;
    faultySystem.zName = "faulty";
    faultySystem.xOpen = Open;
    faultySystem.xDelete = Delete;
    sqlite3_vfs_register(&faultySystem, /*makeDflt=*/1);
}

FaultyStorage::~FaultyStorage() {
    // The real system becomes the default again before the faulty one goes.
    sqlite3_vfs_register(realSystem, /*makeDflt=*/1);
    sqlite3_vfs_unregister(&faultySystem);
}

void FaultyStorage::Arm(Fault fault, int operation) {
    // Saves what is pending under the old setting, so that it does not count towards the new
    // target. It also leaves the save thread held.
    SaveFiles();
    _fault = fault;
    _target = operation;
    _operations = 0;
    // The lowest priority there is, as the saving belongs at the end of the frame.
    Runtime::Get().AddEventListener(Runtime::ENTER_FRAME, {this, &FaultyStorage::SaveFiles},
                                    std::numeric_limits<int>::min());
}

bool FaultyStorage::Strikes(const std::function<void()>& halfWay) {
    const int operation = ++_operations;
    // With target 3, operation 3 fails under each fault that returns. Operation 4 succeeds under
    // `FAIL_ONCE` and fails under the lasting faults. Counting starts at 1, so target 0 is never
    // met.
    if (operation != _target) {
        const bool lasting = _fault == Fault::FAIL_FOR_GOOD || _fault == Fault::REFUSE_CHANGES;
        return lasting && _target > 0 && operation > _target;
    }
    halfWay();
    if (_fault == Fault::KILL) {
        // Comes after `halfWay`, so the half-done write is what the next run finds.
        std::raise(SIGKILL);
    }
    return true;
}

bool FaultyStorage::RefusesChanges() const {
    // With target 3 and two operations counted, 2 + 1 reaches the target, so the coming change is
    // refused.
    return _fault == Fault::REFUSE_CHANGES && _target > 0 && _operations + 1 >= _target;
}

bool FaultyStorage::StrikesRead() {
    if (_fault != Fault::REFUSE_CHANGES) {
        return Strikes();
    }
    // The read succeeds but still takes a number. If it takes the target's own number, the next
    // change is past the target and fails.
    ++_operations;
    return false;
}

std::optional<std::string> FaultyStorage::Read(const std::string& path) {
    FailIf(StrikesRead());
    return Disk::Read(path);
}

void FaultyStorage::Write(const std::string& path, std::string_view content) {
    // Blocks while `_held` is true; before the first `Arm` it is false, and writes pass freely.
    _held.wait(true);
    FailIf(Strikes([&] { Disk::Write(path, content.substr(0, content.size() / 2)); }));
    Disk::Write(path, content);
}

void FaultyStorage::Rename(const std::string& from, const std::string& to) {
    FailIf(Strikes());
    Disk::Rename(from, to);
}

void FaultyStorage::Remove(const std::string& path) {
    _held.wait(true);
    FailIf(Strikes());
    Disk::Remove(path);
}

void FaultyStorage::SaveFiles() {
    // The gate must open before the flush, which would otherwise wait for a thread that is itself
    // waiting here. It closes again once everything is written.
    _held = false;
    _held.notify_all();
    Runtime::Get().Files().Flush();
    _held = true;
}

} // namespace brisel
