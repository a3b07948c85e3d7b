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
    /// Each return to the bare title must find it about as large as the first.
    void CheckTitleSize();
    /// No screen comes near a certain size.
    void CheckScreenSize();

private:
    struct TreeSize {
        std::size_t objects = 0;
        std::size_t listeners = 0;
    };

    void CountPopups();
    void CountDialog();
    void WatchBoard();
    void RequireWithin(TreeSize limit);

    Harness& _game;
    Tally& _tally;
    std::set<std::string_view> _openPopups;
    std::weak_ptr<const void> _dialog;
    /// A level has started and has not reached its results.
    bool _inLevel = false;
    int _busyFrames = 0;
    std::optional<TreeSize> _firstTitle;
};

} // namespace brisel::soak
