/*
 * Takes the application from the title through the level map and a level to its results, with a
 * player's taps where it can. The steps build on each other: a card is opened through the map, and
 * a level through its card. Each wait throws with the name of what did not come, so a test stops
 * at the step that failed. Some shortcuts write straight to the application's static registries,
 * which must therefore be set up first.
 */
#include "support/Menus.h"

#include "appstructure/misc/Player.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/FirstPlay.h"

#include <algorithm>
#include <stdexcept>

namespace brisel::menus {
namespace {

void Await(Harness& game, const std::string& what, const std::function<bool()>& condition) {
    // Uses the default limit of `WaitUntil`, 30 seconds.
    if (!game.WaitUntil(condition)) {
        throw std::runtime_error("Waited in vain for " + what + ".");
    }
}

/// The page arrows share one picture, which is turned round for the next page.
void TapArrow(Harness& game, bool next) {
    const double middle = Global::StageRef->stageWidth / 2;
    for (const platform::Image* arrow : game.Pictures(AppAssetStore::popup_levelSelect_arrow)) {
        // The side of the stage tells the arrows apart. On a stage 640 wide, an arrow whose left
        // edge is at 500 is right of 320 and leads to the next page.
        if ((arrow->StageBounds().x > middle) == next) {
            game.Tap(*arrow);
            return;
        }
    }
    throw std::runtime_error("The level map has no arrow in that direction.");
}

std::vector<const LevelIcon*> Tiles() {
    std::vector<const LevelIcon*> tiles;
    // Only direct children of the top layer are looked at, in their display order, which `TapTile`
    // uses as the order of the levels.
    for (const platform::DisplayObject* object : Global::TopDisplayLayerRef->Children()) {
        if (const auto* tile = dynamic_cast<const LevelIcon*>(object)) {
            tiles.push_back(tile);
        }
    }
    if (tiles.empty()) {
        throw std::runtime_error("The level map is not open.");
    }
    return tiles;
}

bool ChestsShown() {
    return AppRegistry::Popups->MysteryBox().IsActive();
}

bool ChestAwaitsTap(Harness& game) {
    // The text must match exactly, line break included.
    return game.ShowsText("Mystery Prize!\nTap to open.");
}

bool ResultsShown() {
    return AppRegistry::Popups->Results().IsActive();
}

} // namespace

void StartAtTitle(Driver& game) {
    game.Start();
    AwaitTitle(game);
    // A question may be open over the title; it is declined so that it does not take the taps that
    // follow.
    if (game.ShowsText("No")) {
        game.TapText("No");
    }
}

void AwaitTitle(Harness& game) {
    Await(game, "the title", [&] {
        const auto logos = game.Pictures(AppAssetStore::title_gameLogo);
        // The logo may be on the screen while it is still being scaled; the title counts as
        // reached once it has its full size.
        return !logos.empty() && logos.front()->scaleX == 1;
    });
}

void UnlockAllLevels() {
    AppRegistry::LevelsUnlocked.fill(true);
}

void SkipTutorials() {
    for (const FirstPlay& first : first_play::ALL) {
        first.played = true;
    }
}

void OpenMap(Harness& game) {
    AwaitTitle(game);
    game.TapPicture(AppAssetStore::popup_powerUpSelect_button_play);
}

void TapTile(Harness& game, int level) {
    constexpr int PER_PAGE = LevelSelectPopup::LEVELS_PER_PAGE;
    // Levels count from 0. If a page held 20, level 45 seen from the first page would be 45 / 20 -
    // 0 = 2 turns ahead, and its tile would be number 45 % 20 = 5. A negative result turns back.
    const int pagesAhead = level / PER_PAGE - Tiles().front()->Level() / PER_PAGE;
    for (int turn = 0; turn < std::abs(pagesAhead); ++turn) {
        TapArrow(game, pagesAhead > 0);
    }
    // The tiles are fetched again, since turning the page may have replaced those seen before.
    game.Tap(*Tiles().at(level % PER_PAGE));
}

void OpenCard(Harness& game, int level) {
    // Unlocks the levels up to and including this one: for level 4, the five from 0 to 4.
    std::fill_n(AppRegistry::LevelsUnlocked.begin(), level + 1, true);
    OpenMap(game);
    TapTile(game, level);
}

void OpenLevel(Harness& game, int level) {
    OpenCard(game, level);
    // The title's play button has the same picture; the tap goes to the foremost showing, which is
    // the card's.
    game.TapPicture(AppAssetStore::popup_powerUpSelect_button_play);
    // Checks the level as well, so that a wrong tile does not go unnoticed.
    if (!AppRegistry::GameRunning || static_cast<int>(AppRegistry::CurrentPlayer->CurrentLevel) != level) {
        throw std::runtime_error("The level did not start.");
    }
}

void AwaitBoard(Harness& game) {
    Await(game, "the board", [] { return !GameRegistry::GameBusy && GameRegistry::GameState != GameStates::ZOOMING; });
    // A tutorial comes up in the first frame at rest.
    game.Frames();
}

void OpenRollout(Harness& game, std::string_view togglePicture) {
    game.TapPicture(togglePicture);
    game.Wait(0.5);
}

void TapClose(Harness& game) {
    game.TapPicture(AppAssetStore::popup_common_button_closeUp);
}

void EndLevel(Harness& game, std::uint32_t score) {
    // The clock is not touched while the board is busy or still zooming.
    AwaitBoard(game);
    AppRegistry::CurrentPlayer->LevelScore = score;
    GameRegistry::ScoreText->SetText(std::to_string(score));
    // Comes after the score, so that the level ends with the score already in place.
    GameRegistry::Clock->SetTimeRemaining(0);
    // Chests may come up before the results, so either one counts as the end; `OpenChests` then
    // clears the way.
    Await(game, "the level's end", [] { return ResultsShown() || ChestsShown(); });
}

void OpenChest(Harness& game) {
    Await(game, "a chest", [&] { return ChestAwaitsTap(game); });
    game.Tap(platform::Point{Global::StageRef->stageWidth / 2, Global::StageRef->stageHeight / 2});
    Await(game, "the prize", [&] { return game.ShowsPicture(AppAssetStore::popup_mysteryBox_button_next); });
}

void OpenChests(Harness& game) {
    // Does nothing when no chest is shown, so it can be called after any level.
    while (ChestsShown()) {
        OpenChest(game);
        game.TapPicture(AppAssetStore::popup_mysteryBox_button_next);
        // Waits for the next chest or for the popup to go. Without this, the loop could look again
        // while the old chest is still fading.
        Await(game, "the chest to fade", [&] { return !ChestsShown() || ChestAwaitsTap(game); });
    }
}

void AwaitResults(Harness& game) {
    Await(game, "the results", ResultsShown);
    // The popup is active before its stars have landed. When no filled star is shown, this holds
    // at once.
    Await(game, "the stars", [&] {
        // A star that is in flight lies directly on the top layer.
        return std::ranges::none_of(game.Pictures(AppAssetStore::popup_results_star_filled),
                                    [](const auto* star) { return star->Parent() == Global::TopDisplayLayerRef; });
    });
}

} // namespace brisel::menus
