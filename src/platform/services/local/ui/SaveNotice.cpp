#include "platform/services/local/ui/SaveNotice.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace brisel::platform {
namespace {

constexpr std::string_view HEADLINE_TEXT = "Progress cannot be saved";
constexpr Lettering HEADLINE{30, Theme::GOLD};
constexpr Lettering REASON{20, Theme::CREAM};

/// In layout units. Where a game keeps a small logo, in the top left corner, the panel covers it whole.
constexpr Size PANEL{296, 124};
constexpr double TEXT_WIDTH = 250;
constexpr double LINE_GAP = 4;
/// The panel's distance from the screen's top and left edges, as a part of the screen's height.
constexpr double CORNER = 0.012;
/// The height of the screen for which the game's pictures were drawn, 640 wide.
constexpr double GAME_SCREEN_HEIGHT = 960;

/// The screen that the theme is told of, so that the panel grows with the screen as the game's logo does, and
/// covers it on any screen: the theme fits its dialogs into a room that is less high.
Size RoomOf(const Stage& overlay) {
    const double height = overlay.stageHeight * Theme::ROOM.height / GAME_SCREEN_HEIGHT;
    return {static_cast<int>(overlay.stageWidth), static_cast<int>(std::lround(height))};
}

} // namespace

SaveNotice::SaveNotice(Package& package, Stage& overlay) : _overlay(overlay), _theme(package, RoomOf(overlay)) {}

SaveNotice::~SaveNotice() = default;

void SaveNotice::Show(std::optional<SaveFailure> failure) {
    if (failure != _shown) {
        _shown = failure;
        _panel.reset();
        if (failure) {
            Build(*failure);
        }
    }
    // A dialog opened since then would cover it.
    if (_panel && _overlay.Children().back() != _panel.get()) {
        _overlay.AddChild(*_panel);
    }
}

void SaveNotice::Build(SaveFailure failure) {
    _panel = std::make_unique<Pane>(_theme);
    _panel->touchable = false;
    _panel->AddPicture(_theme.Frame("panel", PANEL.width, PANEL.height), {});
    Pane& text = _panel->AddPane({});
    const double headline = text.AddParagraph(HEADLINE_TEXT, HEADLINE, {}, TEXT_WIDTH);
    const double reason = text.AddParagraph(Explain(failure), REASON, {0, headline + LINE_GAP}, TEXT_WIDTH);
    text.MoveTo({0, -(headline + LINE_GAP + reason) / 2});

    const double corner = std::round(CORNER * _overlay.stageHeight);
    _panel->x = corner + _theme.Pixels(PANEL.width / 2);
    _panel->y = corner + _theme.Pixels(PANEL.height / 2);
    _overlay.AddChild(*_panel);
}

} // namespace brisel::platform
