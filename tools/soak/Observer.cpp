#include "Observer.h"

#include "Screen.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace brisel::soak {
namespace {

/// A minute and a half, of frames in which the board is free to move.
constexpr int MOST_BUSY_FRAMES = 5400;

/// What the title may gain: open roll-outs, a signed-in player's buttons, and the game state's subscriptions.
constexpr std::size_t TITLE_SLACK = 24;
constexpr std::size_t LARGEST_SCREEN = 4000;

std::string LevelName() {
    return std::to_string(AppRegistry::CurrentPlayer->CurrentLevel + 1);
}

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
    CountDialog();
    if (screen::IsLoaded()) {
        CountPopups();
        WatchBoard();
    }
}

void Observer::CountPopups() {
    for (const auto& [name, display] : screen::Popups()) {
        if (!display->IsActive()) {
            _openPopups.erase(name);
        } else if (_openPopups.insert(name).second) {
            _tally.Add(Tally::POPUPS, name);
        }
    }

    const bool results = AppRegistry::Popups->Results().IsActive();
    const bool inLevel = AppRegistry::GameRunning && !results && !AppRegistry::ShowPreview;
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
    if (const platform::DisplayObject* dialog = screen::Dialog(); dialog != nullptr && _dialog.expired()) {
        _dialog = dialog->Lifetime();
        _tally.Add(Tally::DIALOGS, screen::NameOf(*dialog));
    }
}

void Observer::WatchBoard() {
    if (!AppRegistry::GameRunning || screen::IsBoardAtRest()) {
        if (std::exchange(_busyFrames, 0) > 0 && screen::IsLevelOpen()) {
            CheckRestingBoard();
        }
    } else if (!AppRegistry::GamePaused && !Global::Paused && ++_busyFrames > MOST_BUSY_FRAMES) {
        throw std::runtime_error("The board stays busy.");
    }
}

void Observer::CheckTitleSize() {
    if (!_firstTitle) {
        _firstTitle = {_game.ObjectCount(), _game.ListenerCount()};
    }
    RequireWithin({_firstTitle->objects + TITLE_SLACK, _firstTitle->listeners + TITLE_SLACK});
}

void Observer::CheckScreenSize() {
    RequireWithin({LARGEST_SCREEN, LARGEST_SCREEN});
}

void Observer::RequireWithin(TreeSize limit) {
    if (const std::size_t objects = _game.ObjectCount(); objects > limit.objects) {
        throw std::runtime_error("The display tree keeps growing: it has " + std::to_string(objects) + " objects.");
    }
    if (const std::size_t listeners = _game.ListenerCount(); listeners > limit.listeners) {
        throw std::runtime_error("The listeners keep growing: there are " + std::to_string(listeners) + ".");
    }
}

} // namespace brisel::soak
