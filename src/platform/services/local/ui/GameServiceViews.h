#pragma once

#include "platform/services/GameService.h"
#include "platform/services/local/GameRecords.h"
#include "platform/services/local/ui/DialogQueue.h"

namespace brisel::platform {

/// What the game service's two views have in common.
struct ServiceView {
    std::string_view serviceName;
    std::function<void()> onClosed;
};

struct AchievementProgress {
    GameServiceCatalogue::Achievement achievement;
    int steps = 0;
    bool earned = false;
};

/// The list of every achievement, with what earns it and how far the player has come.
DialogQueue::Dialog AchievementsView(ServiceView view, std::vector<AchievementProgress> achievements);
/// The ranking of one leaderboard; `scores` come best first.
DialogQueue::Dialog LeaderboardView(ServiceView view, std::string name, std::vector<GameRecords::Score> scores);

} // namespace brisel::platform
