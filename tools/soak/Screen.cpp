/*
 * Answers questions about what is on the screen by reading the game's global state and walking its
 * display tree, without changing either. IsLoaded comes first: Popups follows a pointer that is
 * null until then. Dialogs lie in an overlay above the stage, and so Controls and IsInReach look
 * there before they turn to the stage. The pointers handed out belong to the tree and should be
 * used before the game runs on.
 */
#include "Screen.h"

#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizeEarnedPopup.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/display/TextField.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/core/MatchBoard.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>

namespace brisel::soak::screen {
namespace {

using platform::DisplayObject;
using platform::Runtime;
using platform::TouchEvent;

bool IsControl(const DisplayObject& object) {
    // Either kind of touch listener makes a control, if the object hangs in a tree. Pieces of the
    // board are left out, as they are reached through their cells.
    const bool listens = object.HasEventListener(TouchEvent::TAP) || object.HasEventListener(TouchEvent::BEGIN);
    return listens && object.Parent() != nullptr && dynamic_cast<const MatchPiece*>(&object) == nullptr;
}

} // namespace

bool IsLoaded() {
    return AppRegistry::Popups != nullptr;
}

std::vector<Popup> Popups() {
    // The difficulty and power-up choices are left out: no screen leads to them.
    const PopupContainer& popups = *AppRegistry::Popups;
    return {{"credits", &popups.Credits()},
            {"free stuff", &popups.FreeStuff()},
            {"invite friends", &popups.InviteFriends()},
            {"level card", &popups.LevelPreview()},
            {"level map", &popups.LevelSelect()},
            {"chest", &popups.MysteryBox()},
            {"pause", &popups.Pause()},
            {"daily challenge", &popups.Prize()},
            {"prize banner", &popups.PrizeEarned()},
            {"results", &popups.Results()}};
}

bool IsBareTitle() {
    // The order of the tests keeps Popups from being called before loading is done.
    return IsLoaded() && !AppRegistry::GameRunning && Dialog() == nullptr &&
           std::ranges::none_of(Popups(), &PopupDisplay::IsActive, &Popup::display);
}

const DisplayObject* Dialog() {
    const auto dialogs = Runtime::Get().Overlay().Children();
    // The last child is the one on top.
    return dialogs.empty() ? nullptr : dialogs.back();
}

std::string NameOf(const DisplayObject& dialog) {
    std::string name;
    WalkFrom(dialog, [&](const DisplayObject& object) {
        // The first field that has any text gives the name, and empty ones are passed over. A
        // dialog without text has an empty name.
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object); field != nullptr && name.empty()) {
            name = field->Text();
        }
        return name.empty();
    });
    // Those that differ only by a number are one dialog.
    std::ranges::replace_if(
        name, [](char letter) { return letter >= '0' && letter <= '9'; }, '#');
    // Runs of digits shrink to one sign, so that their length does not matter: "Day 12" becomes
    // "Day ##" and then "Day #", just as "Day 7" does.
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == '#' && b == '#'; }), name.end());
    // Keeps the name on a single line.
    std::ranges::replace(name, '\n', ' ');
    return name;
}

bool IsInReach(const DisplayObject& object) {
    // Only the middle is tried, so an object counts as out of reach when something covers that
    // point, even if its edges are free.
    const platform::Point middle = object.StageBounds().Center();
    const DisplayObject* hit = Runtime::Get().Overlay().HitTest(middle);
    hit = hit != nullptr ? hit : Runtime::Get().GetStage().HitTest(middle);
    // The hit may be a part of the object, such as the label on a button, so the search climbs
    // through the parents. If it passes the root without meeting the object, something else was
    // hit.
    while (hit != nullptr && hit != &object) {
        hit = hit->Parent();
    }
    return hit != nullptr;
}

std::vector<const DisplayObject*> Controls() {
    std::vector<const DisplayObject*> controls;
    // An open dialog limits the search to its own tree, which leaves out what lies behind it.
    WalkFrom(Dialog() != nullptr ? *Dialog() : Runtime::Get().GetStage(), [&](const DisplayObject& object) {
        if (IsControl(object) && IsInReach(object)) {
            controls.push_back(&object);
        }
        return true;
    });
    return controls;
}

bool IsLevelOpen() {
    // The clock and the board are asked only while a game is running. A level whose time is up or
    // whose goal is reached no longer counts as open, though the game may still be running.
    return AppRegistry::GameRunning && !GameRegistry::Clock->Complete() && !board::Get().GoalReached();
}

bool IsPlaying() {
    // Unlike IsLevelOpen this asks whether touches can reach the board now, so a pause or a dialog
    // makes it false.
    return AppRegistry::GameRunning && !AppRegistry::GamePaused && Dialog() == nullptr;
}

bool IsBoardAtRest() {
    // Both must hold, since a swap under way is tracked apart from the busy flag.
    return !GameRegistry::GameBusy && !board::Get().PiecesSwapping();
}

std::vector<board::Move> Moves() {
    const auto& types = GameRegistry::PieceTypeGrid;
    std::vector<board::Move> moves;
    for (const Cell from : ALL_CELLS) {
        for (const Cell step : NEIGHBOUR_STEPS) {
            const Cell to = from + step;
            // The bounds come first, because a step from an edge cell leaves the board and must
            // not be used to look up a type. When no swap makes a line the list stays empty.
            if (to.IsOnBoard() && IsSwappable(types[to]) && MoveMakesLine(types, from, step)) {
                moves.push_back({from, to});
            }
        }
    }
    return moves;
}

} // namespace brisel::soak::screen
