// What there is to see. A new picture is one more row of the table at the end.

#include "Scenes.h"

#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PowerUpSelectPopup.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/storage/Directory.h"
#include "platform/storage/UnsavedChanges.h"
#include "support/Board.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {
namespace {

using Assets = AppAssetStore;
using Play = std::function<void(Driver&)>;

// Levels count from 0 throughout these scenes.
constexpr int LAST_LEVEL = AppRegistry::NUM_LEVELS - 1;

/// Plays the steps one after the other.
template <class... Step>
Play Steps(Step... steps) {
    // The steps are copied into the result, which runs long after this call returns. The fold over
    // the comma operator keeps them in the order written. A step may be a Play, a plain function
    // or a lambda, as long as it accepts a Driver.
    return [=](Driver& game) { (steps(game), ...); };
}

Play Tap(std::string_view picture) {
    // Keeps a view and not a copy of the path, so the text behind it must live as long as the
    // scene.
    return [=](Driver& game) { game.TapPicture(picture); };
}

Play Wait(double seconds) {
    return [=](Driver& game) { game.Wait(seconds); };
}

Play Until(std::function<bool(Driver&)> condition) {
    // A wait that runs out throws, so the scene fails instead of saving a picture of the wrong
    // moment.
    return [condition = std::move(condition)](Driver& game) {
        if (!game.WaitUntil([&] { return condition(game); })) {
            throw std::runtime_error("The scene did not come.");
        }
    };
}

Play UntilPicture(std::string_view picture) {
    return Until([=](Driver& game) { return game.ShowsPicture(picture); });
}

// Does not wait for the title, so the loading screens can be caught by the Wait that follows.
void Launch(Driver& game) {
    game.Launch();
}

void Title(Driver& game) {
    menus::StartAtTitle(game);
}

/// The first start of all, which asks about the game service.
void FirstStart(Driver& game) {
    game.Start();
    menus::AwaitTitle(game);
}

/// Has seen the tutorials, has stars on the levels before this one, and has power-ups in stock.
Play Veteran(int level) {
    return [=](Driver& game) {
        Title(game);
        menus::SkipTutorials();
        // One flag more than the level's index, so that the level itself is open too: level 9
        // unlocks indices 0 to 9, and LAST_LEVEL unlocks them all.
        std::fill_n(AppRegistry::LevelsUnlocked.begin(), level + 1, true);
        for (int played = 0; played < level; ++played) {
            // Takes 0, 1, 1, 2, 2, 1, 1 stars off the maximum and then repeats. Level 3, for
            // example, gives 9 % 7 % 3 = 2. The mix looks varied, yet is the same in each run, so
            // the pictures can be compared.
            StarsManager::SaveStarData(played, StarsManager::MAX_STARS - played * played % 7 % 3);
        }
        // The stock shows an empty count beside counts of one, two and four digits.
        AppRegistry::CurrentPlayer->PowerUpCounts = {{PowerUps::POWERUP_ONE, 3},
                                                     {PowerUps::POWERUP_TWO, 0},
                                                     {PowerUps::POWERUP_THREE, 12},
                                                     {PowerUps::POWERUP_FIVE, 9999}};
    };
}

/// Comes before the start.
Play SignedIn(platform::GameService::Kind kind = platform::GameService::Kind::GOOGLE_PLAY_GAMES) {
    // Puts a scripted service in place of the runtime's own, so it has to stand before Title,
    // Veteran or any other step that starts the game.
    return [=](Driver& game) {
        Install<ScriptedGameService>(game.GetRuntime().GetServices().games, kind).signedIn = true;
    };
}

void FailSync(Driver& game) {
    // Needs SignedIn earlier in the scene: the cast to a reference throws std::bad_cast for
    // another kind of service.
    dynamic_cast<ScriptedGameService&>(*game.GetRuntime().GetServices().games).AnswerAll(false);
}

void Rollouts(Driver& game) {
    Title(game);
    // Opens both rollouts, so the scenes built on this one can tap a button of either without
    // opening it first.
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
    menus::OpenRollout(game, Assets::rollout_social_button_toggleUp);
}

/// The page with that level, reached by way of the level's card.
Play Map(int level) {
    // Veteran comes first, so the map shows unlocked levels and stars. Closing the card then
    // leaves the map on the page where the card was opened.
    return Steps(
        Veteran(level), [=](Driver& game) { menus::OpenCard(game, level); }, menus::TapClose);
}

Play Card(int level) {
    // Starts from the title alone, without the unlocked levels, stars and stock that Veteran
    // gives.
    return Steps(Title, [=](Driver& game) { menus::OpenCard(game, level); });
}

Play Open(int level) {
    // Prepares no player, which lets Tutorial and Ranked put their own steps before it. It needs a
    // game that has already started, and returns once the board is there.
    return Steps([=](Driver& game) { menus::OpenLevel(game, level); }, menus::AwaitBoard);
}

Play Level(int level) {
    return Steps(Veteran(level), Open(level));
}

/// For a player who has seen every tutorial but that one.
Play Tutorial(int level, bool& played) {
    // The flag is held by reference and changed only when the scene runs, so it must be a lasting
    // variable, such as the static ones that the table passes.
    return Steps(
        Title,
        [&played](Driver& /*game*/) {
            // The order matters: skipping marks all tutorials as seen, and clearing the flag
            // afterwards brings this one back. The other way round no tutorial would show.
            menus::SkipTutorials();
            played = false;
        },
        Open(level));
}

Play End(int level, std::uint32_t score) {
    // Stops as soon as the level has been ended, before any chest is opened. Scenes that want a
    // moment in between add their own Wait; Results goes on from here to the popup.
    return Steps(Level(level), [=](Driver& game) { menus::EndLevel(game, score); });
}

Play Results(int level, std::uint32_t score) {
    // The chests stand between the end of the level and the results, so they are opened before the
    // results are awaited.
    return Steps(End(level, score), menus::OpenChests, menus::AwaitResults);
}

Play Chest() {
    return Steps(End(0, 12000), Wait(1.5));
}

void TapChest(Driver& game) {
    // Aims at the middle of the stage and not at a picture, so it relies on the chest being there.
    game.Tap(game.GetRuntime().GetStage().StageBounds().Center());
}

/// The driver's date has the gems for its challenge.
Play MatchGems(int count) {
    // Adds the gems to the challenge's count directly, without playing for them. Meeting the
    // target takes 1500 in the scenes that earn the prize, while 1000 leaves the challenge under
    // way.
    return Steps([=](Driver& /*game*/) { PrizePopup::IncrementPieces(count); }, Wait(1.5));
}

/// The next day's objective is the meteors.
void NextDay(Driver& game) {
    // The date is moved while the game runs, and the wait gives the game time to notice it.
    game.SetWallClock({2027, 3, 13, 10, 0, 0});
    game.Wait(1.1);
}

void ClearMeteors(Driver& /*game*/) {
    // Adds the whole target at once, so the objective is met whatever was counted before.
    PrizePopup::IncrementObjects(AppRegistry::prizeTarget[PrizePopup::OBJECTS]);
}

/// Back to the title by way of the pause popup, which shows the title afresh.
Play LeaveLevel() {
    return Steps(Tap(Assets::game_button_pauseUp), Tap(Assets::popup_pause_button_menu), menus::AwaitTitle);
}

void PowerUpCard(Driver& game) {
    // Veteran returns a step, which the second pair of brackets runs at once. The popup is then
    // shown directly, with no level opened.
    Veteran(0)(game);
    AppRegistry::Popups->PowerUpSelect().AddToDisplayList();
    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpFiveUp);
}

Play Answer(std::string_view label) {
    return [=](Driver& game) { game.TapText(label); };
}

/// Signs in to the desktop's own game service, makes those scores on the first level, and returns to the title.
Play Ranked(std::vector<std::uint32_t> scores) {
    // Keeps its own copy of the scores, as the step runs later and several rows of the table share
    // one.
    return [scores = std::move(scores)](Driver& game) {
        game.Start();
        // Answers the question that the first start asks, the one that the scene
        // "title-first-start" shows.
        game.TapText("Yes");
        menus::SkipTutorials();
        // Without the rating service its question cannot come up over the results and block the
        // next round.
        game.GetRuntime().GetServices().rating.reset();
        // With no scores the loop is passed over and the leaderboards stay empty, as the scene
        // "view-leaderboard-empty" wants.
        for (const std::uint32_t score : scores) {
            Open(0)(game);
            // Makes the match count follow from the score, so the achievements have some progress
            // to show: 12480 points count as 124 matches and 350 as 3.
            Achievements::NumTotalMatches = static_cast<int>(score / 100);
            Achievements::PowerUpsUsed[PowerUps::POWERUP_ONE] = 3;
            menus::EndLevel(game, score);
            // The results have to be closed before the next round can open the level again.
            Steps(menus::OpenChests, menus::AwaitResults, menus::TapClose)(game);
        }
        menus::AwaitTitle(game);
    };
}

void ScrollToEnd(Driver& game) {
    const platform::Point center{Global::StageRef->stageWidth / 2, Global::StageRef->stageHeight / 2};
    // A drag covers 0.4 of half the stage's height, or a fifth of the whole. Thirty of them scroll
    // up to six stage heights, and those that come after the end is reached change nothing in the
    // picture.
    for (int drag = 0; drag < 30; ++drag) {
        game.Drag(center, {center.x, center.y * 0.6});
    }
}

/// Turns the wheel over the middle of the screen until the text stands in the upper part of the view.
Play ScrollUpTo(std::string_view text) {
    return [=](Driver& game) {
        const platform::Point center{Global::StageRef->stageWidth / 2, Global::StageRef->stageHeight / 2};
        // The text is looked up once, before scrolling, so the field must exist already even while
        // it is out of view. Its bounds are read anew at each notch.
        const platform::TextField* field = game.FindText(text);
        if (field == nullptr) {
            throw std::runtime_error("there is no text " + std::string(text) + " to scroll to");
        }
        // Stops when the field's top is within the upper 30 percent of the stage, since 0.6 of the
        // center's height is 0.3 of the whole. A text near the end of the list may never get that
        // high, so the scroll gives up after 100 notches without failing.
        for (int notch = 0; notch < 100 && field->StageBounds().y > center.y * 0.6; ++notch) {
            game.Wheel(center, 1);
        }
    };
}

void OpenFirstLeaderboard(Driver& game) {
    game.TapPicture(Assets::googleGames_button_leaderboards);
    menus::TapTile(game, 0);
}

/// The results of a player who has seen enough of them to be asked for a rating.
Play AskedToRate() {
    const auto countEvents = [](Driver& game) {
        // Asks the service itself when enough has been counted, so the scene holds no number that
        // would have to follow a change of the conditions.
        for (auto& rating = game.GetRuntime().GetServices().rating; !rating->ConditionsMet();) {
            rating->CountSignificantEvent();
        }
    };
    // The events are counted before the level ends, because the question comes up with the
    // results.
    return Steps(
        Level(0), countEvents, [](Driver& game) { menus::EndLevel(game, 8000); }, menus::AwaitResults);
}

/// As if a file of the data directory could not be saved.
Play Unsaved(platform::SaveFailure failure) {
    return [=](Driver& game) {
        // Reports the failure straight to the runtime, so no disk has to fail for the picture. The
        // file name is made up, and the frames afterwards let the notice appear.
        game.GetRuntime().Unsaved().Failed(game.GetRuntime().StorageDirectory().Resolve("scene"), failure);
        game.Frames();
    };
}

void RemoveBrowser(Driver& game) {
    // Has to come before the step that would open a browser or a mail program.
    game.Backend().hasBrowser = false;
}

// Nothing is played while the table is built; a row only holds the steps for later. Names must
// differ, as two rows with the same one would write to the same file. A row that names no device
// is played on Android.
std::vector<Scene> MakeScenes() {
    // Eleven scores out of order on one level, so the leaderboard has something to sort: the best,
    // 15020, comes seventh.
    const Play ranked = Ranked({8000, 350, 12480, 6120, 9300, 7775, 15020, 4400, 10110, 6980, 8865});
    const Play prize = Tap(Assets::popup_powerUpSelect_button_prize);
    // The wait lets the banner for the earned prize pass before the button is tapped. The scene
    // "challenge-banner" leaves that wait out to catch the banner itself.
    const Play earnedPrize = Steps(Title, MatchGems(1500), Wait(4), prize);
    return {
        {"loading-company", Steps(Launch, Wait(2.2))},
        {"loading-game", Steps(Launch, Wait(6.2))},

        {"title-first-start", FirstStart},
        {"title-first-start-ios", FirstStart, platform::Device::IOS},
        {"title", Title},
        {"title-signed-in", Steps(SignedIn(), Title)},
        {"title-ios", Title, platform::Device::IOS},
        {"title-prize-waiting", Steps(Level(9), MatchGems(1500), Wait(4), LeaveLevel())},
        {"title-rollouts", Rollouts},
        {"title-unsaved", Steps(Title, Unsaved(platform::SaveFailure::READ_ONLY))},
        {"credits", Steps(Rollouts, Tap(Assets::rollout_options_button_helpPopup))},
        {"credits-end", Steps(Rollouts, Tap(Assets::rollout_options_button_helpPopup), ScrollToEnd)},
        {"invitation", Steps(Rollouts, Tap(Assets::rollout_social_button_inviteFriends))},
        {"like-us", Steps(Rollouts, Tap(Assets::rollout_social_button_likeUs))},

        {"map-new-player", Steps(Title, menus::OpenMap)},
        {"map-under-way", Map(26)},
        {"map-last-page", Map(LAST_LEVEL)},
        {"map-leaderboards", Steps(SignedIn(), Veteran(5), Tap(Assets::googleGames_button_leaderboards))},
        {"card-score", Card(0)},
        {"card-meteors", Card(43)},
        {"card-one-heart", Card(2)},
        {"card-hearts", Card(8)},
        {"card-last-level", Card(LAST_LEVEL)},
        {"power-up-card", PowerUpCard},

        {"tutorial-swap", Tutorial(0, GameRegistry::ClassicPlayed)},
        {"tutorial-meteors", Tutorial(AppRegistry::METEOR_TUTORIAL_LEVEL, GameRegistry::SpacePlayed)},
        {"tutorial-heart", Tutorial(AppRegistry::PUZZLE_TUTORIAL_LEVEL, GameRegistry::PuzzlePlayed)},
        {"tutorial-power-up", Tutorial(AppRegistry::POWERUP_TUTORIAL_LEVEL, GameRegistry::PowerupHelpPlayed)},
        {"tutorial-moves", Steps(Tutorial(AppRegistry::MOVE_TUTORIAL_LEVEL, GameRegistry::MoveModePlayed),
                                 board::PlayMove, UntilPicture(GameAssetStore::game_move_help))},

        {"level-score-timed", Steps(Level(9), Wait(20))},
        {"level-meteors-moves", Level(26)},
        {"level-hearts-moves", Level(38)},
        {"level-power-up-chosen", Steps(Level(9), Tap(Assets::popup_powerUpSelect_button_powerUpThreeUp), Wait(0.5))},
        {"pause", Steps(Level(9), Tap(Assets::game_button_pauseUp))},
        {"level-unsaved", Steps(Level(9), Unsaved(platform::SaveFailure::DISK_FULL))},
        {"level-moves-unsaved", Steps(Level(26), Unsaved(platform::SaveFailure::IN_USE))},

        {"results-won", Results(0, 8000)},
        {"results-star-flying", Steps(End(0, 8000), Wait(1.7))},
        {"results-lost", Results(1, 350)},
        {"results-unsaved", Steps(Results(0, 8000), Unsaved(platform::SaveFailure::DISK_FULL))},
        {"results-last-level",
         Steps(SignedIn(platform::GameService::Kind::GAME_CENTER), Results(LAST_LEVEL, 188888), FailSync),
         platform::Device::IOS},

        {"view-achievements", Steps(ranked, Tap(Assets::googleGames_button_achievements))},
        {"view-achievements-shapes",
         Steps(ranked, Tap(Assets::googleGames_button_achievements), ScrollUpTo("Architect"))},
        {"view-achievements-feats",
         Steps(ranked, Tap(Assets::googleGames_button_achievements), ScrollUpTo("Stardust"))},
        {"view-achievements-end", Steps(Ranked({8000}), Tap(Assets::gameCenter_button_achievements), ScrollToEnd),
         platform::Device::IOS},
        {"view-leaderboard", Steps(ranked, OpenFirstLeaderboard)},
        {"view-leaderboard-empty", Steps(Ranked({}), OpenFirstLeaderboard)},
        {"dialog-feed-post", Steps(Results(0, 8000), Tap(Assets::popup_results_button_shareFacebook))},
        {"dialog-tweet", Steps(Results(0, 8000), Tap(Assets::popup_results_button_shareTwitter))},
        {"dialog-friend-request", Steps(Rollouts, Tap(Assets::rollout_social_button_inviteFriends),
                                        Tap(Assets::popup_inviteFriends_button_inviteFacebook))},
        {"dialog-no-browser", Steps(RemoveBrowser, Rollouts, Tap(Assets::rollout_social_button_kvrGames))},
        {"dialog-no-mail", Steps(RemoveBrowser, Results(0, 8000), Tap(Assets::popup_results_button_shareEmail))},
        {"dialog-rating-question", AskedToRate()},
        {"dialog-rating-question-unsaved", Steps(AskedToRate(), Unsaved(platform::SaveFailure::DISK_ERROR))},
        {"dialog-rating-prompt", Steps(AskedToRate(), Answer("Yes"))},
        {"dialog-rating-apology", Steps(AskedToRate(), Answer("No"))},

        {"chest-closed", Chest()},
        {"chest-closed-unsaved", Steps(Chest(), Unsaved(platform::SaveFailure::DISK_FULL))},
        {"chest-prize", Steps(Chest(), TapChest, UntilPicture(Assets::popup_mysteryBox_button_next))},
        {"challenge-under-way", Steps(Title, MatchGems(1000), prize)},
        {"challenge-banner", Steps(Level(9), MatchGems(1500))},
        {"challenge-earned", earnedPrize},
        {"challenge-claimed", Steps(earnedPrize, Tap(Assets::popup_powerUpSelect_button_prize_get), menus::OpenChests)},
        // Yesterday's prize is claimed, and today's is earned while the popup shows.
        {"challenge-claimed-and-earned",
         Steps(Title, MatchGems(1500), Wait(4), NextDay, prize, Tap(Assets::popup_powerUpSelect_button_prize_get),
               menus::OpenChests, ClearMeteors, Wait(5.5))},
    };
}

} // namespace

std::span<const Scene> Scenes() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<Scene> SCENES = MakeScenes();
    return SCENES;
}

} // namespace brisel
