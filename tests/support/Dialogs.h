#pragma once

#include "support/Harness.h"

#include <string>
#include <vector>

/// Reading and closing the desktop's own dialogs and views.
namespace brisel::dialogs {

bool AnyOpen(Harness& game);
/// Whether one text of the screen contains these words, however it is broken into lines.
bool Says(Harness& game, std::string_view words);

/// The progress that the open achievements view shows beside that name.
std::string ProgressOf(Harness& game, std::string_view achievementName);
/// The scores of the open leaderboard, from the top.
std::vector<std::string> Ranking(Harness& game);
void CloseView(Harness& game);

} // namespace brisel::dialogs
