#pragma once

#include "platform/Tracked.h"
#include "platform/storage/Disk.h"

#include <atomic>
#include <functional>

namespace brisel {

/// The real disk, until one chosen operation goes wrong. It counts those of the save files and those of SQLite in one
/// sequence, which is the same in every run. A process can have only one, and must create it before it opens a
/// database.
class FaultyStorage : public platform::Disk, public platform::Tracked {
public:
    enum class Fault {
        /// The operation fails, and the next ones succeed.
        FAIL_ONCE,
        /// It fails, and so does every later one.
        FAIL_FOR_GOOD,
        /// The process is killed.
        KILL,
        /// It fails, and so does every later one that would change the disk, as on a full disk or in a read-only
        /// folder; reads go on. A database opened meanwhile opens for reading only, or not at all where it is missing.
        REFUSE_CHANGES,
    };

    FaultyStorage();
    ~FaultyStorage() override;

    /// Strikes at the operation with that number, counting from 1 from now on; at none for 0. A write that is struck
    /// gets half way.
    void Arm(Fault fault, int operation);
    /// From now on every operation succeeds.
    void Recover() { Arm(Fault::FAIL_ONCE, 0); }
    /// Since `Arm`.
    int Operations() const { return _operations; }
    /// Counts an operation, and says whether it fails. `halfWay` is what it still gets done in that case.
    bool Strikes(const std::function<void()>& halfWay = [] {});
    /// The same, for an operation that only reads.
    bool StrikesRead();
    /// The next operation that would change the disk fails with `REFUSE_CHANGES`.
    bool RefusesChanges() const;

    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view content) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    void SaveFiles();

    Fault _fault = Fault::FAIL_ONCE;
    int _target = 0;
    std::atomic<int> _operations = 0;
    /// Keeps the thread that saves the files waiting until the frame's end, so that it cannot race SQLite.
    std::atomic<bool> _held = false;
};

} // namespace brisel
