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

bool ChestsAreOwed(const Player& player) {
    return std::ranges::any_of(player.MysteryPrizeEarnedStates, std::identity{}) || StarsManager::IsNewThreeStarScore();
}

/// Saves the last level of the unbroken run of open ones.
void SaveUnlockedLevels() {
    const auto& unlocked = AppRegistry::LevelsUnlocked;
    const auto openLevels = static_cast<int>(std::ranges::find(unlocked, false) - unlocked.begin());
    save_file::WriteCount(AppRegistry::LEVEL_SAVE_NAME, std::max(openLevels - 1, 0));
}

/// Saves at once: the chests that follow wait for the player, who may well quit there.
void UnlockLevel(std::uint32_t level) {
    if (level < AppRegistry::NUM_LEVELS && !AppRegistry::LevelsUnlocked.at(level)) {
        AppRegistry::LevelsUnlocked.at(level) = true;
        SaveUnlockedLevels();
    }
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
    const Player& player = *AppRegistry::CurrentPlayer;
    MysteryBoxPopup& chests = AppRegistry::Popups->MysteryBox();
    AppRegistry::GamePaused = true;
    if (!_mysteryChestsShown && ChestsAreOwed(player)) {
        _mysteryChestsShown = true;
        chests.AddToDisplayList();
    }
    if (_success) {
        UnlockLevel(player.CurrentLevel + 1);
    }
    if (!chests.IsActive()) {
        ManageSaveFile();
        AppRegistry::Popups->Results().AddToDisplayList();
    }
}

void BriselManager::ManageSaveFile() const {
    ResultsPopup::Successful = _success;
    SaveUnlockedLevels();
}

} // namespace brisel
