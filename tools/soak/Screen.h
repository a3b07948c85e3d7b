#pragma once

#include "support/Board.h"

#include <string_view>
#include <vector>

namespace brisel {
class PopupDisplay;
}

/// What a player can see and reach at the moment.
namespace brisel::soak::screen {

struct Popup {
    std::string_view name;
    const PopupDisplay* display;
};

/// The loading screens are over.
bool IsLoaded();
/// Every popup that the game can open. It must be loaded.
std::vector<Popup> Popups();
/// The title shows, with no popup or dialog in front.
bool IsBareTitle();

/// The device's dialog that is on show, or null.
const platform::DisplayObject* Dialog();
/// A dialog's first words.
std::string NameOf(const platform::DisplayObject& dialog);

/// Whether a touch in its middle would reach the object.
bool IsInReach(const platform::DisplayObject& object);
/// All that is in reach and listens for touches, but for the board's pieces.
std::vector<const platform::DisplayObject*> Controls();

/// A level runs whose outcome is still open.
bool IsLevelOpen();
/// A level runs with nothing in front of it.
bool IsPlaying();
/// The running level's pieces are neither falling nor sliding.
bool IsBoardAtRest();
/// Every swap that makes a line.
std::vector<board::Move> Moves();

} // namespace brisel::soak::screen
