#pragma once

#include "support/Driver.h"

#include <cstdint>

/// The ways through the menus, taken by touches. Levels count from 0. A way that cannot be taken throws.
///
///     Driver game;
///     menus::StartAtTitle(game);
///     menus::SkipTutorials();
///     menus::OpenLevel(game, 12);
namespace brisel::menus {

/// Starts the application, declines the sign-in question if it comes, and waits until the title is at rest.
void StartAtTitle(Driver& game);
/// Waits until the title's logo has landed.
void AwaitTitle(Harness& game);

// Shortcuts to a seasoned player's progress. They save nothing.
void UnlockAllLevels();
void SkipTutorials();

/// From the title.
void OpenMap(Harness& game);
/// Turns the map's pages to that level, and taps its tile.
void TapTile(Harness& game, int level);
/// From the title. A level that is locked is unlocked first.
void OpenCard(Harness& game, int level);
/// The same, and on to the level's first frame.
void OpenLevel(Harness& game, int level);
/// Waits until the board takes a move.
void AwaitBoard(Harness& game);

/// Opens the options or the free-stuff roll-out by its toggle's picture, and waits until it stands open.
void OpenRollout(Harness& game, std::string_view togglePicture);
/// Closes the foremost popup by its close button.
void TapClose(Harness& game);

/// Lets the running level's clock run out on that score, which wins a score level if it reaches the target. Returns
/// when the results, or the chest that comes before them, have opened.
void EndLevel(Harness& game, std::uint32_t score);
/// Opens the chest on show, and returns when its prize has risen.
void OpenChest(Harness& game);
/// Opens every chest on show, and returns when the last has gone.
void OpenChests(Harness& game);
/// Waits until the results show and their new stars have landed.
void AwaitResults(Harness& game);

} // namespace brisel::menus
