// From the clock's running out to the results: success, the first-play markers, the chests and the save file.

#include "vrq2/BriselManager.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/data/FirstPlay.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>

namespace brisel {
namespace {

void MarkPlayed(const FirstPlay& first) {
    if (!first.played) {
        first.played = true;
        save_file::CreateIfMissing(first.markerFile);
    }
}

/// A tutorial shows until a level of its kind has been played to the end, won or lost.
void RecordFirstPlays(const Player& player) {
    switch (player.CurrentMode) {
    case GameMode::CLASSIC:
        MarkPlayed(first_play::CLASSIC);
        if (player.CurrentLevel == AppRegistry::MOVE_TUTORIAL_LEVEL) {
            MarkPlayed(first_play::MOVE_MODE);
        }
        break;
    case GameMode::SPACE:
        MarkPlayed(first_play::SPACE);
        break;
    case GameMode::PUZZLE:
        MarkPlayed(first_play::PUZZLE);
        if (player.CurrentLevel == AppRegistry::POWERUP_TUTORIAL_LEVEL) {
            MarkPlayed(first_play::POWERUP_HELP);
        }
        break;
    }
}

bool IsAnyChestMarked(const Player& player) {
    return std::ranges::any_of(player.MysteryPrizeEarnedStates, std::identity{});
}

void UnlockLevel(std::uint32_t level) {
    if (level < AppRegistry::NUM_LEVELS) {
        AppRegistry::LevelsUnlocked.at(level) = true;
    }
}

/// Saves the last level of the unbroken run of open ones.
void SaveLastOpenLevel() {
    const auto& unlocked = AppRegistry::LevelsUnlocked;
    const auto openLevels = static_cast<int>(std::ranges::find(unlocked, false) - unlocked.begin());
    save_file::WriteCount(AppRegistry::LEVEL_SAVE_NAME, std::max(openLevels - 1, 0));
}

} // namespace

void BriselManager::GameEndLogic() {
    if (!GameRegistry::Clock->Complete() || GameRegistry::GameBusy) {
        return;
    }
    if (!_gameEndTimerStarted) {
        BeginLevelEnd();
    } else if (_gameEndDelay.Complete) {
        FinishLevelEnd();
    } else {
        _gameEndDelay.Update();
    }
}

void BriselManager::BeginLevelEnd() {
    Global::AudioManagerRef->PlaySound(AppAssetStore::sound_audioEnable);
    Global::AudioManagerRef->StopMusic(GameAssetStore::music_game_theme);
    _gameEndTimerStarted = true;
    _gameEndDelay.SetUpParameters(GameData::GAME_END_DELAY);
    _gameEndDelay.Start();
    ClearPowerUpChoice();
    RecordFirstPlays(*AppRegistry::CurrentPlayer);
    _success = _board.GoalReached();
}

/// Runs once more after the chests, if it has opened any.
void BriselManager::FinishLevelEnd() {
    MysteryBoxPopup& chests = AppRegistry::Popups->MysteryBox();
    ResultsPopup& results = AppRegistry::Popups->Results();
    AppRegistry::GamePaused = true;
    if (!_resultKept) {
        _resultKept = true;
        // A first three-star score is judged from the stars as they stood before the level, so the chests are counted
        // before the result is kept; but they draw and save their prizes only after it, so that a prize never lands
        // without the stars that earned it, which would let the next three-star win pay it again. The game service
        // comes last, so that its saves never stand between the stars and the prizes. All of it happens in this
        // frame, before anything shows.
        const bool chestsOwed = chests.CountThreeStarChest() || IsAnyChestMarked(*AppRegistry::CurrentPlayer);
        KeepResult();
        if (chestsOwed) {
            chests.AddToDisplayList();
        }
        results.SubmitToGameService();
    }
    if (!chests.IsActive()) {
        results.AddToDisplayList();
    }
}

/// Everything that the level's end earns is saved before the player sees any of it, since the player may well quit
/// at the chests or the results: the unlock and the save file here, then the best score and the stars.
void BriselManager::KeepResult() {
    if (_success) {
        UnlockLevel(AppRegistry::CurrentPlayer->CurrentLevel + 1);
    }
    SaveLastOpenLevel();
    AppRegistry::Popups->Results().Record(_success);
}

} // namespace brisel
