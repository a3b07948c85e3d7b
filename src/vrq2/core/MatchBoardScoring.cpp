// The end of a won level: the pieces drop off the screen, and what is left on the clock is counted into the score.
// The board stays busy throughout, which keeps the game state from ending the level.

#include "vrq2/core/MatchBoard.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/core/PieceDropper.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

#include <string>
#include <utility>

namespace brisel {

void MatchBoard::WinLevel() {
    // A tutorial that was dismissed during the count would send the emptied board back into play.
    EndHelp();
    GameRegistry::GameBusy = true;
    Global::StageRef->AddEventListener(GameEvents::FINAL_DROP_COMPLETE, {this, &MatchBoard::OnPieceFinalDropComplete});
    PieceDropper::DropAllPiecesToBottom();
}

void MatchBoard::OnPieceFinalDropComplete() {
    Global::StageRef->RemoveEventListener(GameEvents::FINAL_DROP_COMPLETE,
                                          {this, &MatchBoard::OnPieceFinalDropComplete});
    _bonusTotal = GameRegistry::Clock->TimeRemaining();
    if (_bonusTotal <= 1) {
        Global::SocialGamingManagerRef->QueueNewAchievement(Achievements::NICK_OF_TIME);
    }

    GameRegistry::GameState = GameStates::SCORING;
    _bonusTarget = {GameRegistry::ScoreText->RCenterX(), GameRegistry::ScoreText->RBottom()};
    _bonusTicksMade = 0;
    WaitForBonus(GameData::BONUS_COUNT_START_DELAY);
}

void MatchBoard::ScoringUpdate() {
    _bonusDelayTimer.Update();
    if (!_bonusDelayTimer.Complete) {
        return;
    }

    if (_bonusTotal > 0 && _bonusTicksMade < GameData::BONUS_TICKS) {
        MakeBonusTick();
        WaitForBonus(GameData::BONUS_COUNT_TICK_DELAY);
    } else if (_bonusSoundPlaying) {
        StopBonusSound();
        WaitForBonus(GameData::BONUS_COUNT_END_DELAY);
    } else {
        GameRegistry::GameBusy = false;
    }
}

// Score and clock are both worked out from the total and divided last, so that no rounding error builds up.
void MatchBoard::MakeBonusTick() {
    ++_bonusTicksMade;
    std::uint32_t& score = AppRegistry::CurrentPlayer->LevelScore;
    score += static_cast<std::uint32_t>(GameData::POINTS_PER_TIME_REMAINING * _bonusTotal / GameData::BONUS_TICKS);
    GameRegistry::ScoreText->SetText(std::to_string(score));

    GameClock& clock = *GameRegistry::Clock;
    clock.SetTimeRemaining(_bonusTotal * (GameData::BONUS_TICKS - _bonusTicksMade) / GameData::BONUS_TICKS);
    GameRegistry::Effects->GenerateBonusParticles({clock.RCenterX(), clock.RBottom()}, _bonusTarget, false, 1);

    if (!std::exchange(_bonusSoundPlaying, true)) {
        Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_time_bonus, AudioManager::ENDLESS);
    }
}

void MatchBoard::StopBonusSound() {
    if (std::exchange(_bonusSoundPlaying, false)) {
        Global::AudioManagerRef->StopSound(GameAssetStore::sfx_time_bonus);
    }
}

void MatchBoard::WaitForBonus(double seconds) {
    _bonusDelayTimer.Reset(seconds);
    _bonusDelayTimer.Start();
}

} // namespace brisel
