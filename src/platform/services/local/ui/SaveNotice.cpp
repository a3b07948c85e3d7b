#include "platform/services/local/ui/SaveNotice.h"

#include "platform/display/Font.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <functional>

namespace brisel::platform {
namespace {

constexpr std::string_view HEADLINE_TEXT = "Progress cannot be saved";
constexpr Lettering HEADLINE{30, Theme::GOLD};
constexpr Lettering REASON{20, Theme::CREAM};
constexpr Lettering STRIP_TEXT{20, Theme::GOLD};

/// In layout units. Where a game keeps a small logo, in the top left corner, the card covers it whole.
constexpr Size CARD{296, 124};
constexpr double TEXT_WIDTH = 250;
constexpr double LINE_GAP = 4;
constexpr double STRIP_HEIGHT = 36;
constexpr double STRIP_PADDING = 16;
/// The notice's distance from the screen's top and left edges, as a part of the screen's height.
constexpr double CORNER = 0.012;
/// The height of the screen for which the game's pictures were drawn, 640 wide.
constexpr double GAME_SCREEN_HEIGHT = 960;

/// The screen that the theme is told of, so that the card grows with the screen as the game's logo does, and
/// covers it on any screen: the theme fits its dialogs into a room that is less high.
Size RoomOf(const Stage& overlay) {
    const double height = overlay.stageHeight * Theme::ROOM.height / GAME_SCREEN_HEIGHT;
    return {static_cast<int>(overlay.stageWidth), static_cast<int>(std::lround(height))};
}

/// Whether a shown text lies within the area, in the object or what it holds.
bool ShowsTextWithin(const DisplayObject& object, const Rect& area) {
    if (!object.visible || object.alpha <= 0) {
        return false;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        return !field->Text().empty() && !field->StageBounds().Intersection(area).IsEmpty();
    }
    const auto* container = dynamic_cast<const Container*>(&object);
    if (container == nullptr) {
        return false;
    }
    for (const DisplayObject* child : container->Children()) {
        if (ShowsTextWithin(*child, area)) {
            return true;
        }
    }
    return false;
}

} // namespace

SaveNotice::SaveNotice(Package& package, const Stage& stage, Stage& overlay)
    : _stage(stage), _overlay(overlay), _theme(package, RoomOf(overlay)) {}

SaveNotice::~SaveNotice() = default;

void SaveNotice::Show(std::optional<SaveFailure> failure) {
    if (failure != _shown) {
        _shown = failure;
        _notice.reset();
        if (failure) {
            Build(*failure);
        }
    }
    if (!_notice) {
        return;
    }
    const bool cardFits = !CardCoversText();
    _card->visible = cardFits;
    _strip->visible = !cardFits;
    // A dialog opened since then would cover it.
    if (_overlay.Children().back() != _notice.get()) {
        _overlay.AddChild(*_notice);
    }
}

void SaveNotice::Build(SaveFailure failure) {
    _notice = std::make_unique<Pane>(_theme);
    _notice->touchable = false;
    const double corner = std::round(CORNER * _overlay.stageHeight);
    _notice->x = corner;
    _notice->y = corner;
    _card = &_notice->AddPane({CARD.width / 2, CARD.height / 2});
    BuildCard(*_card, failure);
    _strip = &_notice->AddPane({});
    BuildStrip(*_strip, failure);
    _cardPlace = {corner, corner, _theme.Pixels(CARD.width), _theme.Pixels(CARD.height)};
    _overlay.AddChild(*_notice);
}

/// Its origin is its centre.
void SaveNotice::BuildCard(Pane& card, SaveFailure failure) {
    card.AddPicture(_theme.Frame("panel", CARD.width, CARD.height), {});
    Pane& text = card.AddPane({});
    const double headline = text.AddParagraph(HEADLINE_TEXT, HEADLINE, {}, TEXT_WIDTH);
    const double reason = text.AddParagraph(Explain(failure), REASON, {0, headline + LINE_GAP}, TEXT_WIDTH);
    text.MoveTo({0, -(headline + LINE_GAP + reason) / 2});
}

/// Its origin is its top left corner.
void SaveNotice::BuildStrip(Pane& strip, SaveFailure failure) {
    const std::string line = std::string(HEADLINE_TEXT) + ": " + ExplainWithinASentence(failure);
    const TextFormat format = _theme.Format(STRIP_TEXT, TextAlign::LEFT);
    const double width = _theme.Units(format.font->Measure(line, format.size)) + 2 * STRIP_PADDING;
    strip.AddPicture(_theme.Frame("panel", width, STRIP_HEIGHT), {width / 2, STRIP_HEIGHT / 2});
    strip.AddText(line, STRIP_TEXT, {STRIP_PADDING, STRIP_HEIGHT / 2}, TextAlign::LEFT);
}

bool SaveNotice::CardCoversText() const {
    return ShowsTextWithin(_stage, _cardPlace);
}

} // namespace brisel::platform
