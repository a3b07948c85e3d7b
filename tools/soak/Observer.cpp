/*
 * Watches the game through AfterFrame and turns states that last many frames into single events
 * for the tally. To do so it remembers the last state of popups, dialog, level and board, and acts
 * on the change. The same pass times how long the board stays busy and examines it when it comes
 * to rest. The size checks are separate, as the caller chooses the moments at which their counts
 * can be compared.
 */
#include "Observer.h"

#include "Screen.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace brisel::soak {
namespace {

/// A minute and a half, of frames in which the board is free to move.
constexpr int MOST_BUSY_FRAMES = 5400;

/// The first visit, and what a sign-in, the game state's subscriptions and both together add.
constexpr int MOST_TITLE_RECORDS = 4;
constexpr std::size_t LARGEST_SCREEN = 4000;

std::string LevelName() {
    return std::to_string(AppRegistry::CurrentPlayer->CurrentLevel + 1);
}

// The piece must agree with both grids and lie less than one unit from its cell's place, which
// leaves room for rounding at the end of a movement.
bool StandsIn(const MatchPiece* piece, Cell cell) {
    const platform::Point place = GameUtils::GetCellPosition(cell);
    return piece != nullptr && piece->Parent() != nullptr && !piece->ToBeRemoved() && piece->GetCell() == cell &&
           piece->Type == GameRegistry::PieceTypeGrid[cell] && std::hypot(piece->x - place.x, piece->y - place.y) < 1;
}

void CheckRestingBoard() {
    for (const Cell cell : ALL_CELLS) {
        if (!StandsIn(GameRegistry::PieceGrid[cell], cell)) {
            throw std::runtime_error("The board rests without a sound piece in row " + std::to_string(cell.row) +
                                     ", column " + std::to_string(cell.column) + ".");
        }
    }
}

} // namespace

void Observer::AfterFrame() {
    // Dialogs are counted even while loading. The popups have to wait, since their container does
    // not exist before then.
    CountDialog();
    if (screen::IsLoaded()) {
        CountPopups();
        WatchBoard();
    }
}

void Observer::CountPopups() {
    for (const auto& [name, display] : screen::Popups()) {
        if (!display->IsActive()) {
            // Forgetting a closed popup lets its next opening count again. One that stays open for
            // 300 frames counts once, because only the first insert succeeds.
            _openPopups.erase(name);
        } else if (_openPopups.insert(name).second) {
            _tally.Add(Tally::POPUPS, name);
        }
    }

    const bool results = AppRegistry::Popups->Results().IsActive();
    const bool inLevel = AppRegistry::GameRunning && !results && !AppRegistry::ShowPreview;
    // Goes on only in the frame where the level begins or ends. A level left without results adds
    // neither a win nor a loss.
    if (std::exchange(_inLevel, inLevel) == inLevel) {
        return;
    }
    if (inLevel) {
        _tally.Add(Tally::LEVELS_STARTED, LevelName());
    } else if (results) {
        _tally.Add(Tally::LEVELS_WON, LevelName(), ResultsPopup::Successful ? 1 : 0);
        _tally.Add(Tally::TOTALS, ResultsPopup::Successful ? "levels won" : "levels lost");
    }
}

void Observer::CountDialog() {
    // The weak pointer follows the life of the counted dialog, which a plain address could not do,
    // as a later dialog might be given the same one. While that dialog lives, no other is counted.
    if (const platform::DisplayObject* dialog = screen::Dialog(); dialog != nullptr && _dialog.expired()) {
        _dialog = dialog->Lifetime();
        _tally.Add(Tally::DIALOGS, screen::NameOf(*dialog));
    }
}

void Observer::WatchBoard() {
    if (!AppRegistry::GameRunning || screen::IsBoardAtRest()) {
        // The board is examined once, on its first resting frame after a busy spell. Paused frames
        // neither add to the spell nor end it.
        if (std::exchange(_busyFrames, 0) > 0 && screen::IsLevelOpen()) {
            CheckRestingBoard();
        }
    } else if (!AppRegistry::GamePaused && !Global::Paused && ++_busyFrames > MOST_BUSY_FRAMES) {
        throw std::runtime_error("The board stays busy.");
    }
}

void Observer::CheckTitleSize() {
    _objects.Read(_game.ObjectCount());
    _listeners.Read(_game.ListenerCount());
}

void Observer::CheckScreenSize() {
    if (const std::size_t size = _game.ObjectCount() + _game.ListenerCount(); size > LARGEST_SCREEN) {
        throw std::runtime_error("The screen has grown to " + std::to_string(size) + " objects and listeners.");
    }
}

void Observer::Gauge::Read(std::size_t count) {
    // Readings of 900, 950, 940 and 960 set three records, as 940 beats nothing. The fifth record
    // throws.
    if (count > record && ++recordsSet > MOST_TITLE_RECORDS) {
        throw std::runtime_error("The title's " + std::string(name) + " keep growing: " + std::to_string(count) +
                                 " by now.");
    }
    record = std::max(record, count);
}

} // namespace brisel::soak
