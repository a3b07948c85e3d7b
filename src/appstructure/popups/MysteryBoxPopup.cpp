/*
 * Runs the chest sequence as a small state machine. Opening counts the chests, draws and saves
 * their prizes, and then takes one chest at a time through the phases. The tween, the animation
 * and the taps move some phases on, while Update drives the reveal and the fade. The number of
 * chests left falls as each one fades, and at zero the dealt-with marks are cleared and the popup
 * removes itself. PrizeTapped selects those marks, so it must keep its value from the count until
 * Finish.
 */
#include "appstructure/popups/MysteryBoxPopup.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/display/bitmap/BitmapAnimator.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/math/MathUtils.h"
#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/MysteryBoxData.h"
#include "appstructure/repositories/PowerUpData.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameAssetStore.h"

#include <algorithm>
#include <span>
#include <utility>

namespace brisel {
namespace {

constexpr double GROW_SECONDS = 1;
constexpr double FADE_SECONDS = 1;
constexpr int OPENING_FPS = 30;

constexpr int INFO_FONT_SIZE = 50;
constexpr int INFO_OUTLINE_WEIGHT = 3;

// In stage heights.
constexpr double INFO_TOP = 0.1;
constexpr double NEXT_BUTTON_BOTTOM = 0.9;
constexpr double PRIZE_RISE_PER_FRAME = 0.004;
constexpr double PRIZE_FINAL_DROP = 0.0015;

constexpr int REVEAL_FRAMES = 40;
constexpr double PRIZE_FINAL_SCALE = 0.5;
constexpr double PRIZE_ALPHA_PER_FRAME = 0.014;
/// The chest's opening lies this far left of its picture's middle, in widths of the picture.
constexpr double PRIZE_LEFT_SHIFT = 0.05;

/// The marks that the present opening deals with. A level end leaves those of the daily challenge for their claim.
std::span<bool> ChestMarks() {
    // The span is a view of the player's own array, so filling it clears the stored marks. The
    // first NUM_PRIZES entries belong to the daily challenge and the rest to level ends.
    const std::span marks(AppRegistry::CurrentPlayer->MysteryPrizeEarnedStates);
    return AppRegistry::PrizeTapped ? marks.subspan(0, AppRegistry::NUM_PRIZES)
                                    : marks.subspan(AppRegistry::NUM_PRIZES);
}

std::string_view PrizePowerUp(int prize) {
    return PowerUps::OrderValidator[MysteryBoxData::MysteryBoxPrizes[prize].id];
}

// Besides counting, this sets the banner's text when a three-star chest is added. Two marks at a
// level end give 2, or 3 with that chest. A claim ignores the three-star argument and gives at
// least 1.
int CountChests(bool threeStarChest) {
    const auto marked = static_cast<int>(std::ranges::count(ChestMarks(), true));
    if (AppRegistry::PrizeTapped) {
        // A prize earned before a restart or on an earlier day has lost its mark, and is still worth a chest.
        return std::max(marked, 1);
    }
    if (threeStarChest) {
        AppRegistry::prizeEarnedText = AppRegistry::THREE_STAR_PRIZE_TEXT;
        return marked + 1;
    }
    return marked;
}

} // namespace

MysteryBoxPopup::MysteryBoxPopup()
    : AppPopup(NO_DIMMING),
      _boxTween(
          platform::CircularEaseOut, platform::Tween::Unit::SECONDS, [this](double scale) { SetBoxScale(scale); },
          [this] { OnBoxTweenComplete(); }) {
    _background.ApplyTexture(GameAssetStore::game_background);
    _background.AddToDisplayList(&_screen);
    CreateBox();
    CreateInfoText();
    _powerupIcon.touchable = false;
    _continueBtn.CreateButton(AppAssetStore::popup_mysteryBox_button_next, {this, &MysteryBoxPopup::OnContinueTap});
    layout::PlaceBottomCenter(_continueBtn, {layout::Stage().Center().x, layout::Stage().height * NEXT_BUTTON_BOTTOM});
    // A chest for each mark, and one for a first three-star score.
    _prizes.reserve(std::tuple_size_v<decltype(Player::MysteryPrizeEarnedStates)> + 1);
}

void MysteryBoxPopup::CreateBox() {
    const auto& frames = AppAssetStore::mysteryBoxFrames;
    _box.ApplyAnimationWithFrames(frames, static_cast<int>(frames.size()), OPENING_FPS);
    _box.Animator()->AddEventListener(KVREvents::ANIMATION_COMPLETE, {this, &MysteryBoxPopup::OnBoxAnimationComplete});
    _box.AddEventListener(platform::TouchEvent::BEGIN, {this, &MysteryBoxPopup::OnBoxTap});
    _box.AddToDisplayList(&_screen);
}

void MysteryBoxPopup::CreateInfoText() {
    _infoTextOutline.SetWeight(INFO_OUTLINE_WEIGHT);
    _infoTextOutline.SetColor(Consts::Color::Black);
    _infoText.SetParameters({}, INFO_FONT_SIZE, Consts::Color::Yellow, platform::TextAlign::CENTER);
    _infoText.LinkOutline(_infoTextOutline);
    _infoText.touchable = _infoTextOutline.touchable = false;
}

bool MysteryBoxPopup::CountThreeStarChest() {
    _threeStarChest = StarsManager::IsNewThreeStarScore();
    return _threeStarChest;
}

// The exchange clears the three-star flag as it is read, so one score cannot pay for a chest at
// two openings. A count of zero can come only from a level end, because a claim counts at least
// one.
void MysteryBoxPopup::OnOpen() {
    _numBoxes = CountChests(std::exchange(_threeStarChest, false));
    if (_numBoxes == 0) {
        Finish();
        return;
    }
    GrantPrizes();
    Show(_screen);
    GrowBox();
}

/// Every chest's prize is drawn, granted and saved as the chests appear, so that a player who closes the game before
/// opening them keeps what they hold: the chests only reveal it.
void MysteryBoxPopup::GrantPrizes() {
    Player& player = *AppRegistry::CurrentPlayer;
    _prizes.clear();
    for (int chest = 0; chest < _numBoxes; ++chest) {
        // The chests draw independently, so two of them may hold the same power-up, whose count
        // then rises by two. The order of this list is the order in which the chests reveal their
        // prizes.
        _prizes.push_back(
            MathUtils::GetRandomInteger(0, static_cast<int>(MysteryBoxData::MysteryBoxPrizes.size()) - 1));
        ++player.PowerUpCounts[PrizePowerUp(_prizes.back())];
    }
    player.SaveCurrentPowerUpCounts();
}

// A tween left running would go on to scale the box and call OnBoxTweenComplete after the popup
// has closed.
void MysteryBoxPopup::OnClose() {
    _boxTween.Stop();
}

// Call this once a frame: the reveal counts calls, not seconds, while the fade goes by elapsed
// time.
void MysteryBoxPopup::Update() {
    _box.Animator()->Update();
    if (_phase == Phase::REVEALING) {
        Reveal();
    } else if (_phase == Phase::FADING) {
        Fade();
    }
}

// The chest before this one ended open and faded out, so the shared box is rewound to its first
// frame and made solid again. The scale is zeroed before the tween starts, so that the box cannot
// flash up at its old size.
void MysteryBoxPopup::GrowBox() {
    _phase = Phase::GROWING;
    _box.Animator()->Stop();
    _box.Animator()->SetFrame(0);
    _box.alpha = 1;
    SetBoxScale(0);
    _boxTween.Start(0, 1, GROW_SECONDS);
}

// The box is centred again after each change of scale, so that it grows about the middle of the
// stage.
void MysteryBoxPopup::SetBoxScale(double scale) {
    _box.SetScale(scale);
    layout::PlaceCenter(_box, layout::Stage().Center());
}

void MysteryBoxPopup::OnBoxTweenComplete() {
    _phase = Phase::AWAITING_TAP;
    // The number left is counted from the end of the list. With three prizes, 3, 2 and 1 chests
    // left give the indices 0, 1 and 2.
    _boxPrize = _prizes[_prizes.size() - _numBoxes];
    _infoText.SetText("Mystery Prize!\nTap to open.");
    layout::PlaceTopCenter(_infoText, {layout::Stage().Center().x, layout::Stage().height * INFO_TOP});
    Show(_infoText, &_screen);
}

void MysteryBoxPopup::OnBoxTap() {
    // The box listens for touches in every phase, so a tap while it grows, opens or fades has to
    // be dropped here. Otherwise a second tap would restart the animation and the sound.
    if (_phase != Phase::AWAITING_TAP) {
        return;
    }
    _phase = Phase::OPENING;
    _box.Animator()->Play(/*loop=*/false, /*autoRemove=*/false);
    Global::AudioManagerRef->PlaySound(AppAssetStore::sound_mysteryBoxOpen);
}

void MysteryBoxPopup::OnBoxAnimationComplete() {
    _infoText.SetText("");
    _powerupIcon.ApplyTexture(PowerUpData::Data.at(PrizePowerUp(_boxPrize)).bigTexture);
    // The counter is zeroed and the prize posed before it is shown, so that it starts invisible
    // and at scale 0 instead of in the last chest's final pose.
    _revealFrames = 0;
    PosePrize();
    Show(_powerupIcon, &_screen);
    _phase = Phase::REVEALING;
}

void MysteryBoxPopup::Reveal() {
    ++_revealFrames;
    PosePrize();
    // The test for equality is enough, because the counter starts at 0 and rises by one a call.
    if (_revealFrames == REVEAL_FRAMES) {
        ShowQuietly(_continueBtn, &_screen);
        _phase = Phase::AWAITING_NEXT;
    }
}

/// The prize grows as it rises out of the chest, and turns solid as it comes to rest.
void MysteryBoxPopup::PosePrize() {
    const bool atRest = _revealFrames == REVEAL_FRAMES;
    // Halfway, at frame 20, the prize has risen 0.08 stage heights and has scale 0.25 and alpha
    // 0.28. At frame 39 the alpha is still only 0.546, and frame 40 sets it to 1. The rise then
    // ends at 0.16 - 0.0015 = 0.1585.
    const double rise = _revealFrames * PRIZE_RISE_PER_FRAME - (atRest ? PRIZE_FINAL_DROP : 0);
    const platform::Rect box = _box.Bounds();
    _powerupIcon.SetScale(PRIZE_FINAL_SCALE * _revealFrames / REVEAL_FRAMES);
    _powerupIcon.alpha = atRest ? 1 : _revealFrames * PRIZE_ALPHA_PER_FRAME;
    layout::PlaceTopCenter(
        _powerupIcon, {box.Center().x - box.width * PRIZE_LEFT_SHIFT, box.Center().y - layout::Stage().height * rise});
}

void MysteryBoxPopup::OnContinueTap() {
    _infoText.RemoveFromDisplayList();
    _continueBtn.RemoveFromDisplayList();
    _powerupIcon.RemoveFromDisplayList();
    _phase = Phase::FADING;
}

void MysteryBoxPopup::Fade() {
    // Elapsed time is taken off the alpha, so the fade lasts one second at any frame rate. The
    // last step may go below zero, which is why the test is not for equality.
    _box.alpha -= Global::GameTimerRef->ElapsedSeconds() / FADE_SECONDS;
    if (_box.alpha > 0) {
        return;
    }
    if (--_numBoxes > 0) {
        GrowBox();
    } else {
        Finish();
    }
}

void MysteryBoxPopup::Finish() {
    // The marks must be cleared before the flag, because ChestMarks reads it. The other way round,
    // a claim would wipe the level's marks and keep its own.
    std::ranges::fill(ChestMarks(), false);
    AppRegistry::PrizeTapped = false;
    RemoveFromDisplayList();
}

} // namespace brisel
