#include "platform/services/local/ui/AlertDialog.h"

#include "platform/services/local/ui/PushButton.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr Lettering TITLE{44, Theme::GOLD, true};
constexpr Lettering MESSAGE{30, Theme::CREAM};

constexpr double PANEL_WIDTH = 552;
constexpr double TEXT_WIDTH = 470;
constexpr double TOP_PADDING = 36;
constexpr double BOTTOM_PADDING = 26;
constexpr double TITLE_GAP = 8;
constexpr double MESSAGE_GAP = 22;
constexpr double BUTTON_ROW_HEIGHT = 88;
constexpr double BUTTON_PITCH = 240;
/// More buttons than this are stacked.
constexpr std::size_t MOST_BUTTONS_IN_A_ROW = 2;
/// A closable alert's close control juts out of the panel's top right corner, clear of the widest line of text.
constexpr Point CLOSE_BUTTON{PANEL_WIDTH / 2 - 12, 0};

/// The button that the back key taps: the first that does not go ahead with what the alert offers, as a player who
/// backs out of a question means no, not now or cancel; or the alert's only button, which just dismisses it.
const AlertButton* BackButton(const std::vector<AlertButton>& buttons) {
    const auto declining = std::ranges::find(buttons, false, &AlertButton::affirmative);
    if (declining != buttons.end()) {
        return &*declining;
    }
    return buttons.size() == 1 ? &buttons.front() : nullptr;
}

/// Returns the buttons' height. `back` is the one that the back key taps, if any.
double AddButtons(Pane& pane, const std::vector<AlertButton>& buttons, const AlertButton* back, double top,
                  const DialogQueue::Close& close) {
    const bool stacked = buttons.size() > MOST_BUTTONS_IN_A_ROW;
    const auto count = static_cast<double>(buttons.size());
    Point center{stacked ? 0 : (1 - count) * BUTTON_PITCH / 2, top + BUTTON_ROW_HEIGHT / 2};
    for (const AlertButton& button : buttons) {
        const std::string picture =
            std::string(button.affirmative ? "button_affirmative" : "button_plain") + (stacked ? "_wide" : "_narrow");
        pane.AddPane<PushButton>(center, picture, button.label, [close, answer = button.onTap] { close(answer); })
            .backControl = &button == back;
        center = stacked ? Point{0, center.y + BUTTON_ROW_HEIGHT} : Point{center.x + BUTTON_PITCH, center.y};
    }
    return (stacked ? count : 1) * BUTTON_ROW_HEIGHT;
}

} // namespace

DialogQueue::Dialog AlertDialog(Alert alert) {
    if (alert.buttons.empty()) {
        alert.buttons.push_back({.label = "OK", .affirmative = true});
    }
    return [alert = std::move(alert)](Pane& pane, const DialogQueue::Close& close) {
        Pane& panel = pane.AddPane({});
        Pane& content = pane.AddPane({});

        double height = TOP_PADDING;
        if (!alert.title.empty()) {
            height += content.AddParagraph(alert.title, TITLE, {0, height}, TEXT_WIDTH) + TITLE_GAP;
        }
        height += content.AddParagraph(alert.message, MESSAGE, {0, height}, TEXT_WIDTH) + MESSAGE_GAP;
        // The back key closes a closable alert unanswered, as its close control does.
        const AlertButton* back = alert.closable ? nullptr : BackButton(alert.buttons);
        height += AddButtons(content, alert.buttons, back, height, close) + BOTTOM_PADDING;
        if (alert.closable) {
            content.AddPane<PushButton>(CLOSE_BUTTON, "button_close", "", [close] { close({}); }).backControl = true;
        }

        panel.AddPicture(pane.GetTheme().Frame("panel", PANEL_WIDTH, height), {});
        content.MoveTo({0, -height / 2});
    };
}

} // namespace brisel::platform
