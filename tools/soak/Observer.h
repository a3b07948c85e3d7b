#pragma once

#include "Tally.h"
#include "support/Harness.h"

#include <set>

namespace brisel::soak {

/// Looks at every frame. It counts what is reached, and throws when the board hangs or falls apart, or when the
/// display tree or its listeners pile up.
class Observer {
public:
    Observer(Harness& game, Tally& tally) : _game(game), _tally(tally) {}

    void AfterFrame();
    /// For each return to the bare title.
    void CheckTitleSize();
    /// No screen comes near a certain size.
    void CheckScreenSize();

private:
    /// A count that is taken at every return to the title.
    struct Gauge {
        /// Throws when the count keeps setting records.
        void Read(std::size_t count);

        std::string_view name;
        std::size_t record = 0;
        int recordsSet = 0;
    };

    void CountPopups();
    void CountDialog();
    void WatchBoard();

    Harness& _game;
    Tally& _tally;
    std::set<std::string_view> _openPopups;
    std::weak_ptr<const void> _dialog;
    /// A level has started and has not reached its results.
    bool _inLevel = false;
    int _busyFrames = 0;
    Gauge _objects{"display objects"};
    Gauge _listeners{"listeners"};
};

} // namespace brisel::soak
