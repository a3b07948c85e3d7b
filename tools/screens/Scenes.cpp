// What there is to see. A new picture is one more row of the table at the end.

#include "Scenes.h"

#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PowerUpSelectPopup.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Board.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {
namespace {

using Assets = AppAssetStore;
using Play = std::function<void(Driver&)>;

constexpr int LAST_LEVEL = AppRegistry::NUM_LEVELS - 1;

/// Plays the steps one after the other.
template <class... Step>
Play Steps(Step... steps) {
    return [=](Driver& game) { (steps(game), ...); };
}

Play Tap(std::string_view picture) {
    return [=](Driver& game) { game.TapPicture(picture); };
}

Play Wait(double seconds) {
    return [=](Driver& game) { game.Wait(seconds); };
}

Play Until(std::function<bool(Driver&)> condition) {
    return [condition = std::move(condition)](Driver& game) {
        if (!game.WaitUntil([&] { return condition(game); })) {
            throw std::runtime_error("The scene did not come.");
        }
    };
}

Play UntilPicture(std::string_view picture) {
    return Until([=](Driver& game) { return game.ShowsPicture(picture); });
}

void Launch(Driver& game) {
    game.Launch();
}

void Title(Driver& game) {
    menus::StartAtTitle(game);
}

/// Has seen the tutorials, has stars on the levels before this one, and has power-ups in stock.
Play Veteran(int level) {
    return [=](Driver& game) {
        Title(game);
        menus::SkipTutorials();
        std::fill_n(AppRegistry::LevelsUnlocked.begin(), level + 1, true);
        for (int played = 0; played < level; ++played) {
            StarsManager::SaveStarData(played, StarsManager::MAX_STARS - played * played % 7 % 3);
        }
        AppRegistry::CurrentPlayer->PowerUpCounts = {{PowerUps::POWERUP_ONE, 3},
                                                     {PowerUps::POWERUP_TWO, 0},
                                                     {PowerUps::POWERUP_THREE, 12},
                                                     {PowerUps::POWERUP_FIVE, 9999}};
    };
}

/// Comes before the start.
Play SignedIn(platform::GameService::Kind kind = platform::GameService::Kind::GOOGLE_PLAY_GAMES) {
    return [=](Driver& game) {
        Install<ScriptedGameService>(game.GetRuntime().GetServices().games, kind).signedIn = true;
    };
}

void FailSync(Driver& game) {
    dynamic_cast<ScriptedGameService&>(*game.GetRuntime().GetServices().games).AnswerAll(false);
}

void Rollouts(Driver& game) {
    Title(game);
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
    menus::OpenRollout(game, Assets::rollout_social_button_toggleUp);
}

/// The page with that level, reached by way of the level's card.
Play Map(int level) {
    return Steps(
        Veteran(level), [=](Driver& game) { menus::OpenCard(game, level); }, menus::TapClose);
}

Play Card(int level) {
    return Steps(Title, [=](Driver& game) { menus::OpenCard(game, level); });
}

Play Open(int level) {
    return Steps([=](Driver& game) { menus::OpenLevel(game, level); }, menus::AwaitBoard);
}

Play Level(int level) {
    return Steps(Veteran(level), Open(level));
}

/// For a player who has seen every tutorial but that one.
Play Tutorial(int level, bool& played) {
    return Steps(
        Title,
        [&played](Driver& /*game*/) {
            menus::SkipTutorials();
            played = false;
        },
        Open(level));
}

Play End(int level, std::uint32_t score) {
    return Steps(Level(level), [=](Driver& game) { menus::EndLevel(game, score); });
}

Play Results(int level, std::uint32_t score) {
    return Steps(End(level, score), menus::OpenChests, menus::AwaitResults);
}

Play Chest() {
    return Steps(End(0, 12000), Wait(1.5));
}

void TapChest(Driver& game) {
    game.Tap(game.GetRuntime().GetStage().StageBounds().Center());
}

/// The driver's date has the gems for its challenge.
Play MatchGems(int count) {
    return Steps([=](Driver& /*game*/) { PrizePopup::IncrementPieces(count); }, Wait(1.5));
}

void PowerUpCard(Driver& game) {
    Veteran(0)(game);
    AppRegistry::Popups->PowerUpSelect().AddToDisplayList();
    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpFiveUp);
}

std::vector<Scene> MakeScenes() {
    const Play prize = Tap(Assets::popup_powerUpSelect_button_prize);
    const Play earnedPrize = Steps(Title, MatchGems(1500), Wait(4), prize);
    return {
        {"loading-company", Steps(Launch, Wait(2.2))},
        {"loading-game", Steps(Launch, Wait(6.2))},

        {"title-first-start",
         [](Driver& game) {
             game.Start();
             menus::AwaitTitle(game);
         }},
        {"title", Title},
        {"title-signed-in", Steps(SignedIn(), Title)},
        {"title-ios", Title, platform::Device::IOS},
        {"title-rollouts", Rollouts},
        {"credits", Steps(Rollouts, Tap(Assets::rollout_options_button_helpPopup))},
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

        {"results-won", Results(0, 8000)},
        {"results-star-flying", Steps(End(0, 8000), Wait(1.7))},
        {"results-lost", Results(1, 350)},
        {"results-last-level",
         Steps(SignedIn(platform::GameService::Kind::GAME_CENTER), Results(LAST_LEVEL, 188888), FailSync),
         platform::Device::IOS},

        {"chest-closed", Chest()},
        {"chest-prize", Steps(Chest(), TapChest, UntilPicture(Assets::popup_mysteryBox_button_next))},
        {"challenge-under-way", Steps(Title, MatchGems(1000), prize)},
        {"challenge-banner", Steps(Level(9), MatchGems(1500))},
        {"challenge-earned", earnedPrize},
        {"challenge-claimed", Steps(earnedPrize, Tap(Assets::popup_powerUpSelect_button_prize_get), menus::OpenChests)},
    };
}

} // namespace

std::span<const Scene> Scenes() {
    static const std::vector<Scene> SCENES = MakeScenes();
    return SCENES;
}

} // namespace brisel
