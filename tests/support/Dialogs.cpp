/*
 * Reads the dialogs on the runtime's overlay through the order of the visible texts, and closes
 * them by tapping. A value is taken to be the text right after its label, so the readers depend on
 * a view laying the two out as neighbours.
 */
#include "support/Dialogs.h"

#include "platform/services/local/ui/PushButton.h"

#include <algorithm>
#include <stdexcept>

namespace brisel::dialogs {
namespace {

std::optional<std::string> TextAfter(Harness& game, std::string_view label) {
    const std::vector<std::string> texts = game.Texts();
    // The predicate ignores the second text, so this finds the first label that has a text after
    // it. A label that comes last gives nothing, and `std::next` never reaches the end.
    const auto found = std::ranges::adjacent_find(texts, [&](const auto& text, const auto&) { return text == label; });
    return found != texts.end() ? std::optional(*std::next(found)) : std::nullopt;
}

} // namespace

bool AnyOpen(Harness& game) {
    return game.GetRuntime().Overlay().NumChildren() > 0;
}

bool Says(Harness& game, std::string_view words) {
    return std::ranges::any_of(game.Texts(), [&](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text.find(words) != std::string::npos;
    });
}

std::string ProgressOf(Harness& game, std::string_view achievementName) {
    return TextAfter(game, achievementName).value_or("not listed");
}

std::vector<std::string> Ranking(Harness& game) {
    std::vector<std::string> scores;
    // After two scores the next label is "3."; the first rank without a text after it ends the
    // list.
    while (const auto score = TextAfter(game, std::to_string(scores.size() + 1) + ".")) {
        scores.push_back(*score);
    }
    return scores;
}

void CloseView(Harness& game) {
    for (const platform::DisplayObject* view : game.GetRuntime().Overlay().Children()) {
        for (const platform::DisplayObject* part : dynamic_cast<const platform::Container&>(*view).Children()) {
            if (dynamic_cast<const platform::PushButton*>(part) != nullptr) {
                // The tap runs frames, which may change the lists being walked, so the function
                // returns at once.
                game.Tap(*part);
                return;
            }
        }
    }
    throw std::runtime_error("No view is open.");
}

} // namespace brisel::dialogs
