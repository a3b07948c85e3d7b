#include "platform/services/local/ui/SaveNotice.h"

#include "platform/display/Font.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr std::string_view HEADLINE_TEXT = "Progress cannot be saved";
constexpr Lettering HEADLINE{24, Theme::GOLD};
constexpr Lettering REASON{20, Theme::CREAM};

/// From the screen's corner, in layout units: clear of the edge, over the game's small logo and not the score.
constexpr Point CORNER{10, 10};
constexpr double SIDE_PADDING = 18;
constexpr double TOP_PADDING = 11;
constexpr double BOTTOM_PADDING = 13;
constexpr double LINE_GAP = 3;

} // namespace

SaveNotice::SaveNotice(Package& package, Stage& overlay)
    : _overlay(overlay),
      _theme(package, {static_cast<int>(overlay.stageWidth), static_cast<int>(overlay.stageHeight)}) {}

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
    const std::string_view reason = Explain(failure);
    const auto widthOf = [this](std::string_view text, const Lettering& lettering) {
        const TextFormat format = _theme.Format(lettering, TextAlign::LEFT);
        return _theme.Units(format.font->Measure(text, format.size));
    };
    const double width = std::max(widthOf(HEADLINE_TEXT, HEADLINE), widthOf(reason, REASON)) + 2 * SIDE_PADDING;
    const double headline = TOP_PADDING + HEADLINE.size / 2;
    const double reasonLine = headline + HEADLINE.size / 2 + LINE_GAP + REASON.size / 2;
    const double height = reasonLine + REASON.size / 2 + BOTTOM_PADDING;

    _panel = std::make_unique<Pane>(_theme);
    _panel->touchable = false;
    _panel->AddPicture(_theme.Frame("panel", width, height), {width / 2, height / 2});
    _panel->AddText(HEADLINE_TEXT, HEADLINE, {SIDE_PADDING, headline}, TextAlign::LEFT);
    _panel->AddText(reason, REASON, {SIDE_PADDING, reasonLine}, TextAlign::LEFT);
    _panel->MoveTo(CORNER);
    _overlay.AddChild(*_panel);
}

} // namespace brisel::platform
