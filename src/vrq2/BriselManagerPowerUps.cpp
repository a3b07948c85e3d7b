// When a power-up may be chosen, where it is aimed and when it is used up. `MatchManager` does the damage.

#include "vrq2/BriselManager.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/MatchManager.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

#include <algorithm>
#include <utility>

namespace brisel {
namespace {

// These ids are also event types: CreatePowerUps listens on the stage for each of them, and
// UsePowerUp tells the buttons apart by them.
constexpr std::string_view JEWEL_DESTROYER = PowerUps::POWERUP_ONE;
constexpr std::string_view ALMIGHTY_LIGHTNING = PowerUps::POWERUP_TWO;
constexpr std::string_view PLASMA_BURST = PowerUps::POWERUP_THREE;
constexpr std::string_view BOARD_BREAKER = PowerUps::POWERUP_FOUR;
constexpr std::string_view EXTEND_PLAY = PowerUps::POWERUP_FIVE;
constexpr std::array ALL_POWER_UPS{JEWEL_DESTROYER, ALMIGHTY_LIGHTNING, PLASMA_BURST, BOARD_BREAKER, EXTEND_PLAY};

constexpr int MARKER_FPS = 16;

PowerUpContainer& Toolbar() {
    return *AppRegistry::PowerUpContainerRef;
}

Vector2 ButtonCenter(std::string_view id) {
    return Toolbar().GetPowerUpPosition(Toolbar().IndexOf(id)).value();
}

// Asked both when a button is pressed and when the board is tapped, since the game may have become
// busy or the clock run out between the two.
bool PowerUpsAllowed() {
    return AppRegistry::GameRunning && !AppRegistry::GamePaused && !GameRegistry::GameBusy &&
           !GameRegistry::Clock->Complete() && !MatchBoard::HeartsDue();
}

/// `point` is in the game area's pixels.
Cell CellAt(platform::Point point) {
    // Row first, then column. With pieces 60 pixels high, a y of 130 gives 2.17 and so row 2. A
    // touch exactly on the bottom or right edge would come out one past the last cell, and the
    // minimum pulls it back.
    return {std::min(static_cast<int>(point.y / GameData::PieceHeight), GameData::CLASSIC_BOARD_ROWS - 1),
            std::min(static_cast<int>(point.x / GameData::PieceWidth), GameData::CLASSIC_BOARD_COLUMNS - 1)};
}

/// Whether an aimed power-up would hit anything.
bool IsWorthFiring(std::string_view id, const MatchPiece& target) {
    if (id == JEWEL_DESTROYER) {
        return IsColor(target.Type);
    }
    // Only the three aimed ids get here, so whatever is not the line is the L-shaped reach. One
    // destructible piece within it is enough, even if the tapped piece itself is not.
    const PieceList reach = id == ALMIGHTY_LIGHTNING ? GameUtils::GetPiecesInLine(target, MatchAlignment::HORIZONTAL)
                                                     : GameUtils::GetPiecesInL(target);
    return std::ranges::any_of(reach, [](const MatchPiece* piece) { return IsDestructible(piece->Type); });
}

void Fire(std::string_view id, const MatchPiece& target) {
    if (id == JEWEL_DESTROYER) {
        MatchManager::JewelDestroyer(target);
    } else if (id == ALMIGHTY_LIGHTNING) {
        // For the achievements it counts as a T.
        Achievements::MatchTypesMade[MatchType::BIG_T] = true;
        ++Achievements::NumTMatches;
        MatchManager::AlmightyLightning(target);
    } else {
        MatchManager::PlasmaBurst(target);
    }
}

} // namespace

void BriselManager::CreatePowerUps() {
    for (const std::string_view id : ALL_POWER_UPS) {
        Global::StageRef->AddEventListener(id, {this, &BriselManager::UsePowerUp});
    }
    _powerupTouchArea.AddListener(platform::TouchEvent::TAP, {this, &BriselManager::OnPowerupAreaTouch});
    const auto& frames = GameAssetStore::explosionFrames;
    _powerupSelectedTexture.ApplyAnimationWithFrames(frames, static_cast<int>(frames.size()), MARKER_FPS);
    // From ShowPowerUps to RemovePowerUps the marker stays on the display list, and its alpha
    // alone decides whether it is seen.
    _powerupSelectedTexture.alpha = 0;
    _powerupSelectedTexture.touchable = false;
}

void BriselManager::ShowPowerUps() {
    _powerupTouchArea.graphics.Clear();
    // The fill is fully transparent: it gives the area a surface to tap without hiding the board.
    // Sharing the game area's origin makes a tap's local point fit what CellAt expects.
    _powerupTouchArea.graphics.FillRect(GameRegistry::GameArea->LocalBounds(), ColorEnum::Black, 0);
    _powerupTouchArea.x = GameRegistry::GameArea->x;
    _powerupTouchArea.y = GameRegistry::GameArea->y;
    _powerupSelectedTexture.AddToDisplayList();

    PowerUps::useTimerCooldown = GameRegistry::TimerMode == TimerModes::TIMED;
    Toolbar().ShowPowerUpButtons(Global::StageRef);
}

void BriselManager::RemovePowerUps() {
    // Comes before the toolbar is taken down, so that the chosen button can still get its picture
    // put back.
    ClearPowerUpChoice();
    _powerupSelectedTexture.RemoveFromDisplayList();
    Toolbar().RemovePowerUps();
}

// A press chooses a power-up, swaps the choice for another, or drops it when the same button is
// pressed again. Extend play and the board breaker act at once; the other three wait for a tap on
// the board.
void BriselManager::UsePowerUp(platform::Event& event) {
    // The event's own text need not outlive it.
    const std::string_view id = *std::ranges::find(ALL_POWER_UPS, event.type);
    // Goes out for every press, including one that is refused or that cancels. An aimed power-up
    // sends it again when it fires.
    Global::StageRef->DispatchEvent(GameEvents::POWER_UP_USED);
    _effectManager.ClearScreenRestrictions();

    if (!PowerUpsAllowed()) {
        // The press is refused, but the button has already flipped its picture, so it is set back
        // to fit the unchanged choice.
        MatchButtonToChoice(id);
        return;
    }
    // Must be read before ClearPowerUpChoice, which empties the selection it compares with.
    const bool chosenAgain = id == _powerupSelected;
    ClearPowerUpChoice();
    if (chosenAgain) {
        return;
    }
    _powerupSelected = id;
    if (id == EXTEND_PLAY) {
        UseExtendPlay();
    } else if (id == BOARD_BREAKER) {
        UseBoardBreaker();
    } else {
        StartAiming();
    }
}

void BriselManager::StartAiming() {
    MatchButtonToChoice(_powerupSelected);
    const Vector2 center = ButtonCenter(_powerupSelected);
    MobileBitmap& marker = _powerupSelectedTexture;
    marker.SetPosition(center.X - marker.RHalfWidth(), center.Y - marker.RHalfHeight());
    marker.alpha = 1;
    marker.Animator()->Play(/*loop=*/true);
    _powerupTouchArea.AddToDisplayList(Global::TopDisplayLayerRef);
}

void BriselManager::ClearPowerUpChoice() {
    // The exchange empties the selection before MatchButtonToChoice runs, so the old button no
    // longer counts as chosen and returns to its up picture.
    MatchButtonToChoice(std::exchange(_powerupSelected, {}));
    _powerupSelectedTexture.alpha = 0;
    _powerupSelectedTexture.Animator()->Stop();
    _powerupSelectedTexture.Animator()->SetFrame(0);
    _powerupTouchArea.RemoveFromDisplayList();
}

/// A button flips its own picture as it is pressed, before anyone knows whether the choice stands.
void BriselManager::MatchButtonToChoice(std::string_view id) const {
    const PowerUpButton* button = Toolbar().GetPowerupButton(Toolbar().IndexOf(id));
    // The picture is wrong when up and chosen are both true or both false: a chosen button should
    // not show its up picture, and an unchosen one should. Only then is it toggled, so a button
    // that already fits is left alone.
    if (button != nullptr && button->Enabled && button->UpShown() == (id == _powerupSelected)) {
        Toolbar().TogglePowerUpTexture(id);
    }
}

void BriselManager::UseBoardBreaker() {
    // Pieces in mid-swap are out of their cells. The choice is dropped and nothing is spent,
    // whereas an aimed power-up keeps its choice in the same case.
    if (_board.PiecesSwapping()) {
        ClearPowerUpChoice();
        return;
    }
    // While this is set, PowerUpsAllowed refuses further power-ups, a timed clock stands still and
    // GameEndLogic holds back the level's end.
    GameRegistry::GameBusy = true;
    MatchManager::DestroyBottomRows();
    SpendPowerUp();
}

void BriselManager::UseExtendPlay() {
    const GameClock& clock = *GameRegistry::Clock;
    const bool timed = GameRegistry::TimerMode == TimerModes::TIMED;
    _effectManager.ProcessBonusTime(timed ? GameData::EXTEND_PLAY_TIME_BONUS : GameData::EXTEND_PLAY_MOVE_BONUS);
    // The particles fly from the button to whatever has just grown: the bar in a timed level,
    // otherwise the bottom centre of the move counter.
    _effectManager.GenerateBonusParticles(ButtonCenter(EXTEND_PLAY),
                                          timed ? clock.BarPos() : Vector2{clock.RCenterX(), clock.RBottom()});
    SpendPowerUp();
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_powerup_extendPlay);
}

void BriselManager::OnPowerupAreaTouch(platform::TouchEvent& tap) {
    tap.StopPropagation();
    // A bounce leaves the board idle while two of its pieces are out of their cells. The choice stands meanwhile.
    if (!PowerUpsAllowed() || _board.PiecesSwapping()) {
        return;
    }
    const MatchPiece& target = *GameRegistry::PieceGrid[CellAt(tap.local)];
    // A tap that would hit nothing returns before SpendPowerUp, so the power-up is neither counted
    // nor consumed here.
    if (!IsWorthFiring(_powerupSelected, target)) {
        AbortPowerup();
        return;
    }
    GameRegistry::GameBusy = true;
    Fire(_powerupSelected, target);
    Global::StageRef->DispatchEvent(GameEvents::POWER_UP_USED);
    SpendPowerUp();
}

// Clearing comes last because the two lines before it still need the selected id. Callers set off
// the effect first and then spend.
void BriselManager::SpendPowerUp() {
    ++Achievements::PowerUpsUsed[_powerupSelected];
    Toolbar().ConsumePowerUp(_powerupSelected);
    ClearPowerUpChoice();
}

} // namespace brisel
