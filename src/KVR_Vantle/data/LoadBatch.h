#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace brisel {

/// The bookkeeping of a loader: one batch of entries, of which a fixed number load at a time.
template <class Entry>
class LoadBatch {
public:
    /// What the loader says to each misuse.
    struct Errors {
        const char* queueUnprepared;
        const char* beginUnprepared;
        const char* beginEmpty;
    };

    /// `start` begins one load, whose end its loader reports with `Finish`.
    LoadBatch(int slots, Errors errors, std::function<void(const Entry&)> start)
        : _freeSlots(slots), _errors(errors), _start(std::move(start)) {}

    void Prepare() {
        if (_phase != Phase::LOADING) {
            _phase = Phase::PREPARED;
        }
    }

    void RequirePrepared() const { Require(_phase == Phase::PREPARED, _errors.queueUnprepared); }

    void Queue(const Entry& entry) {
        if (std::find(_queue.begin(), _queue.end(), entry) == _queue.end()) {
            _queue.push_back(entry);
        }
    }

    void Begin() {
        Require(_phase == Phase::PREPARED, _errors.beginUnprepared);
        Require(!_queue.empty(), _errors.beginEmpty);
        _phase = Phase::LOADING;
        _unfinished = _queue.size();
        Dispatch();
    }

    void Finish() {
        ++_freeSlots;
        if (--_unfinished == 0) {
            _phase = Phase::COMPLETE;
        }
        Dispatch();
    }

    /// Starts no further load.
    void Abandon() { _queue.clear(); }

    bool Complete() const { return _phase == Phase::COMPLETE; }

private:
    enum class Phase { IDLE, PREPARED, LOADING, COMPLETE };

    static void Require(bool condition, const char* error) {
        if (!condition) {
            throw std::logic_error(error);
        }
    }

    void Dispatch() {
        for (; _freeSlots > 0 && !_queue.empty(); --_freeSlots) {
            _start(_queue.front());
            _queue.pop_front();
        }
    }

    int _freeSlots;
    Errors _errors;
    std::function<void(const Entry&)> _start;
    std::deque<Entry> _queue;
    std::size_t _unfinished = 0;
    Phase _phase = Phase::IDLE;
};

} // namespace brisel
