/*
 * Builds the two modal views of the game service, achievements and a leaderboard, as functions
 * that the dialog queue calls when their turn comes. Both capture their entries by value when
 * created, so they show the state of that moment. AddPage lays out the shared frame, heading,
 * close button and footnote and returns an empty scrolling list, which each view then fills with
 * one row per entry.
 */
#include "platform/services/local/ui/GameServiceViews.h"

#include "platform/services/local/ui/PushButton.h"
#include "platform/services/local/ui/ScrollList.h"

#include <algorithm>

namespace brisel::platform {
namespace {

// The page, from the centre of the screen.
constexpr Size PANEL{600, 740};
constexpr Point CLOSE_BUTTON{280, -358};
constexpr double CLOSE_BUTTON_REACH = 20;
constexpr Point HEADING{0, -304};
constexpr Point SUMMARY{0, -250};
// Spans -266 to 266 across and -222 to 300 down, which leaves the footnote at 326 below it.
constexpr Rect LIST{-266, -222, 532, 522};
constexpr Point FOOTNOTE{0, 326};

constexpr Lettering SUMMARY_TEXT{30, Theme::CREAM};
constexpr Lettering SMALL_PRINT{22, Theme::LAVENDER};

// The rows, from the middle of their left edge.
constexpr double RIGHT_MARGIN = LIST.width - 20;

constexpr double ACHIEVEMENT_HEIGHT = 106;
constexpr Point BADGE{50, 0};
constexpr Point NAME{94, -26};
constexpr Point DESCRIPTION{94, 4};
// Runs from 96 to 510 across, just short of the right margin at 512.
constexpr Rect PROGRESS_BAR{96, 26, RIGHT_MARGIN - 98, 10};
constexpr double NAME_SIZE = 28;

// Divides the list's height by the number of scores kept, so a full table fits without scrolling.
constexpr double SCORE_HEIGHT = LIST.height / GameRecords::SCORES_KEPT;
constexpr Point RANK{40, 0};
constexpr Point POINTS{84, 0};
constexpr double SCORE_SIZE = 32;

/// "12,500".
std::string Grouped(int number) {
    std::string digits = std::to_string(number);
    // Goes from right to left so that an insertion leaves the positions still to come unchanged:
    // 1234567 gets a comma at 4, then at 1, and becomes 1,234,567. With three digits the position
    // starts at 0 and nothing is inserted.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3) {
        digits.insert(digits.begin() + position, ',');
    }
    return digits;
}

/// Adds all that surrounds a view's rows, and returns their list.
ScrollList& AddPage(Pane& pane, const ServiceView& view, const DialogQueue::Close& close, std::string_view heading,
                    std::string_view summary, double rowHeight) {
    Theme& theme = pane.GetTheme();
    pane.AddPicture(theme.Frame("panel", PANEL.width, PANEL.height), {});
    pane.AddPicture(theme.Picture(heading), HEADING);
    pane.AddText(summary, SUMMARY_TEXT, SUMMARY);
    pane.AddText(std::string(view.serviceName) + ": stored on this device only", SMALL_PRINT, FOOTNOTE);
    // The button copies close and the answer, because the queue drops the dialog function and its
    // captures once the page is built.
    pane.AddPane<PushButton>(
            CLOSE_BUTTON, "button_close", "", [close, answer = view.onClosed] { close(answer); }, CLOSE_BUTTON_REACH)
        .backControl = true;
    return pane.AddPane<ScrollList>({LIST.x, LIST.y}, LIST.width, LIST.height, rowHeight);
}

void AddProgressBar(Pane& row, double share, Rgb color) {
    row.AddBar(PROGRESS_BAR, Theme::VIOLET);
    if (share > 0) {
        Rect filled = PROGRESS_BAR;
        // Starts from the bar's height, so that even a tiny share has room for round ends; half of
        // the 414 units gives 10 + 0.5 * 404 = 212. The share must not exceed 1, as lerp does not
        // clamp.
        filled.width = std::lerp(PROGRESS_BAR.height, PROGRESS_BAR.width, share);
        row.AddBar(filled, color);
    }
}

void FillAchievementRow(Pane& row, const AchievementProgress& progress) {
    const auto& [achievement, steps, earned] = progress;
    const int target = achievement.Target();
    const Rgb color = earned ? Theme::GOLD : Theme::CREAM;

    row.AddPicture(row.GetTheme().Picture(earned ? "badge_earned" : "badge_locked"), BADGE);
    row.AddText(achievement.name, {NAME_SIZE, color}, NAME, TextAlign::LEFT);
    row.AddText(earned ? "Earned" : Grouped(steps) + " / " + Grouped(target), {SMALL_PRINT.size, color},
                {RIGHT_MARGIN, NAME.y}, TextAlign::RIGHT);
    row.AddText(achievement.description, SMALL_PRINT, DESCRIPTION, TextAlign::LEFT);
    // The cast comes before the division, which would otherwise cut 3 of 4 down to 0.
    AddProgressBar(row, static_cast<double>(steps) / target, earned ? Theme::GOLD : Theme::GREEN);
}

void FillScoreRow(Pane& row, int rank, const GameRecords::Score& score) {
    const bool best = rank == 1;
    row.AddText(std::to_string(rank) + ".", {SCORE_SIZE, best ? Theme::GOLD : Theme::LAVENDER}, RANK);
    row.AddText(Grouped(score.points), {SCORE_SIZE, best ? Theme::GOLD : Theme::CREAM}, POINTS, TextAlign::LEFT);
    row.AddText(score.date, SMALL_PRINT, {RIGHT_MARGIN, 0}, TextAlign::RIGHT);
}

} // namespace

// The view holds the service's name as a string_view, so its characters must outlive the wait in
// the queue.
DialogQueue::Dialog AchievementsView(ServiceView view, std::vector<AchievementProgress> achievements) {
    return [view = std::move(view), achievements = std::move(achievements)](Pane& pane,
                                                                            const DialogQueue::Close& close) {
        const std::string summary = std::to_string(std::ranges::count_if(achievements, &AchievementProgress::earned)) +
                                    " of " + std::to_string(achievements.size()) + " earned";
        ScrollList& list = AddPage(pane, view, close, "title_achievements", summary, ACHIEVEMENT_HEIGHT);
        for (const AchievementProgress& progress : achievements) {
            FillAchievementRow(list.AddRow(), progress);
        }
    };
}

DialogQueue::Dialog LeaderboardView(ServiceView view, std::string name, std::vector<GameRecords::Score> scores) {
    return [view = std::move(view), name = std::move(name),
            scores = std::move(scores)](Pane& pane, const DialogQueue::Close& close) {
        ScrollList& list = AddPage(pane, view, close, "title_leaderboard", name, SCORE_HEIGHT);
        int rank = 0;
        for (const GameRecords::Score& score : scores) {
            // Ranks are positions in the list, so equal points still get successive ones.
            FillScoreRow(list.AddRow(), ++rank, score);
        }
        if (scores.empty()) {
            // Placed at the pane's origin, the centre of the screen, in front of the empty list.
            pane.AddText("No scores yet", {SCORE_SIZE, Theme::LAVENDER}, {});
        }
    };
}

} // namespace brisel::platform
