#pragma once

#include "platform/services/local/ui/Pane.h"
#include "platform/storage/UnsavedChanges.h"

#include <memory>
#include <optional>

namespace brisel::platform {

class Stage;

/// A small panel in the top left corner, in front of every screen and dialog, that says that progress cannot be
/// saved, and why. Touches pass through it, so it never stands in the way of play.
///
/// It is a card that covers the corner, where a game keeps its small logo. Where the card would cover a text of the
/// game's, it gives way to a strip of one line along the top edge.
class SaveNotice {
public:
    /// `stage` is what the notice shows over.
    SaveNotice(Package& package, const Stage& stage, Stage& overlay);
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    ~SaveNotice();

    /// Once a frame: shows the failure, or nothing once every change has landed.
    void Show(std::optional<SaveFailure> failure);

private:
    void Build(SaveFailure failure);
    void BuildCard(Pane& card, SaveFailure failure);
    void BuildStrip(Pane& strip, SaveFailure failure);
    /// Whether a text of the stage shows within the card's place.
    bool CardCoversText() const;

    const Stage& _stage;
    Stage& _overlay;
    Theme _theme;
    std::optional<SaveFailure> _shown;
    /// Holds the card and the strip.
    std::unique_ptr<Pane> _notice;
    Pane* _card = nullptr;
    Pane* _strip = nullptr;
    /// In stage pixels.
    Rect _cardPlace;
};

} // namespace brisel::platform
