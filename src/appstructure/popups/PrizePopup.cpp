// The daily challenge's screen.

#include "appstructure/popups/PrizePopup.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "platform/display/Stage.h"
#include "vrq2/data/GameAssetStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace brisel {
namespace {

// Indexed by AppRegistry::dailyPrize, like prizeProgress and prizeTarget, so the order must match
// theirs.
constexpr std::array<std::string_view, AppRegistry::NUM_PRIZES> OBJECTIVE_LABELS{
    "Match gems:", "Clear meteors:", "Clear hearts:"};

constexpr int INTRO_FONT_SIZE = 40;
constexpr int LABEL_FONT_SIZE = 55;
constexpr int COUNTDOWN_FONT_SIZE = 65;

// Down the frame, in fractions of its height, so that a tall screen's extra room is shared out.
constexpr double INTRO_TOP = 0.05;
constexpr double TIME_LEFT_TOP = 0.22;
constexpr double CLAIM_BUTTON_BOTTOM = 0.972;

// In art pixels.
constexpr double COUNTDOWN_BELOW_LABEL = 58;
constexpr double OBJECTIVE_TEXT_TOP = 23;
constexpr double BAR_TOP = 82;
constexpr double BAR_HEIGHT = 28;

constexpr platform::Rgb TRACK_COLOR = 0x141414;
constexpr double UNEARNED_BUTTON_ALPHA = 0.3;

// Pictures follow the screen's width and texts its height. The frame is full both ways, so its content follows
// whichever of the two has grown less.

double Fitted(double artLength) {
    // The first value follows the width and the second the height. If the width has grown by 2 and
    // the height by 1.5, a length of 100 becomes 150, not 200.
    return std::min(layout::Art(artLength), artLength * Global::DisplayUtilsRef->ScaleHeight());
}

int FittedTextSize(int size) {
    // Text already follows the height, so the plain size is the limit set by the height and
    // ArtTextSize the one set by the width.
    return std::min(layout::ArtTextSize(size), size);
}

void FitPicture(platform::DisplayObject& picture) {
    // A picture at scale 1 already follows the width, so only the correction is applied. It is 1
    // where the width is the limit, and 1.5 / 2 = 0.75 where the width has grown by 2 and the
    // height by 1.5.
    picture.SetScale(Fitted(1) / layout::Art(1));
}

void StyleCentered(MobileText& text, int size) {
    layout::StyleText(text, FittedTextSize(size), platform::TextAlign::CENTER);
}

/// The point on the frame's middle line, that far down it.
platform::Point Down(const platform::Rect& frame, double fraction) {
    return {frame.Center().x, frame.y + frame.height * fraction};
}

std::string TwoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string ClockText(std::chrono::seconds time) {
    // The time is split into whole hours, minutes and seconds: 3725 seconds become 01:02:05.
    const std::chrono::hh_mm_ss parts(time);
    return TwoDigits(parts.hours().count()) + ':' + TwoDigits(parts.minutes().count()) + ':' +
           TwoDigits(parts.seconds().count());
}

/// From red when empty, through purple, to blue when full.
platform::Rgb BarColor(double ratio) {
    // The ratio must lie between 0 and 1, or the parts would spill out of their bytes. A ratio of
    // 0.5 gives a blue of 127.5, rounded to 0x80, and a red of 0x7F.
    const auto blue = static_cast<platform::Rgb>(std::lround(0xFF * ratio));
    return (0xFF - blue) << 16 | blue;
}

} // namespace

// The order matters: CreateChallenge centres its border between the countdown and the claim
// button, so both must have been placed by then. The button still joins the display list last.
PrizePopup::PrizePopup() : FramedPopup(NO_DIMMING, CloseControl::PAIR_WITH_QUIET_AREA) {
    CreateTexts();
    _piecesPrizeButton.CreateButton(AppAssetStore::popup_powerUpSelect_button_prize_get,
                                    {this, &PrizePopup::OnPiecePrizeButton});
    FitPicture(_piecesPrizeButton);
    layout::PlaceBottomCenter(_piecesPrizeButton, Down(FrameBounds(), CLAIM_BUTTON_BOTTOM));
    CreateChallenge();
    _piecesPrizeButton.AddToDisplayList(&_content);
}

void PrizePopup::CreateTexts() {
    StyleCentered(_text, INTRO_FONT_SIZE);
    _text.SetText("Complete each objective every\nday to earn prizes!");
    layout::PlaceTopCenter(_text, Down(FrameBounds(), INTRO_TOP));

    StyleCentered(_timeLeftLabel, LABEL_FONT_SIZE);
    StyleCentered(_timeLeft, COUNTDOWN_FONT_SIZE);
    _timeLeft.SetTextColor(Consts::Color::Yellow);
    // Gives the countdown a text and a place, which CreateChallenge measures. It must pass false
    // here, because the claimed layout goes by the challenge's label, which has not been set up
    // yet.
    DrawCountdown(/*claimed=*/false);

    for (MobileText* text : {&_text, &_timeLeftLabel, &_timeLeft}) {
        text->AddToDisplayList(&_content);
    }
}

void PrizePopup::CreateChallenge() {
    _prizeBorder1.ApplyTexture(AppAssetStore::prize_border);
    FitPicture(_prizeBorder1);
    const double middle = std::midpoint(_timeLeft.Bounds().Center().y, _piecesPrizeButton.Bounds().Center().y);
    layout::PlaceCenter(_prizeBorder1, {FrameBounds().Center().x, middle});
    const platform::Rect border = _prizeBorder1.Bounds();

    StyleCentered(_dailyChallengeLabel, LABEL_FONT_SIZE);
    _dailyChallengeLabel.SetText("Today's Challenge:");
    layout::PlaceBottomCenter(_dailyChallengeLabel, Down(border, 0));

    // The track and the coloured bar get the same picture, size and place, so that the bar covers
    // the track exactly when full. Later only the bar's horizontal scale and its tint change.
    for (MobileBitmap* bar : {&_pieceBarBack, &_objectiveBar}) {
        bar->ApplyTexture(GameAssetStore::game_timerBar_fill_white);
        bar->SetWidth(border.width * BAR_BASE_SCALE);
        bar->SetHeight(Fitted(BAR_HEIGHT));
        layout::PlaceTopCenter(*bar, {border.Center().x, border.y + Fitted(BAR_TOP)});
    }
    _pieceBarBack.tint = TRACK_COLOR;

    layout::StyleText(_objectiveLabel, FittedTextSize(OBJECTIVE_FONT_SIZE));
    layout::StyleText(_objectiveProgress, FittedTextSize(OBJECTIVE_FONT_SIZE), platform::TextAlign::RIGHT);

    // The track is added before the coloured bar, which has to lie over it.
    for (KitObject* widget :
         std::initializer_list<KitObject*>{&_prizeBorder1, &_pieceBarBack, &_objectiveLabel, &_objectiveProgress,
                                           &_objectiveBar, &_dailyChallengeLabel}) {
        widget->AddToDisplayList(&_challenge);
    }
    _challenge.AddToDisplayList(&_content);
}

void PrizePopup::ShowContent() {
    Show(_content);
}

void PrizePopup::OnShown() {
    // The prizes are checked before drawing, so that the screen shows the outcome of that check.
    CheckPrizes();
    ShowState();
}

// Picks one of three looks. A pending claim hides the countdown and makes the button solid. After
// a claim the challenge and the button vanish and the countdown takes their place. Otherwise the
// challenge and the countdown show, with the button faint.
void PrizePopup::ShowState() {
    const bool pending = IsClaimPending();
    const bool claimed = std::ranges::any_of(AppRegistry::prizesEarnedToday, std::identity{});

    _timeLeftLabel.visible = _timeLeft.visible = !pending;
    _challenge.visible = !claimed;
    if (pending) {
        _piecesPrizeButton.alpha = 1;
    } else {
        // Alpha changes only how the button looks. It stays on the display list, so its handler
        // checks for a pending claim itself.
        _piecesPrizeButton.alpha = claimed ? 0 : UNEARNED_BUTTON_ALPHA;
    }
    DrawCountdown(claimed);
    DrawProgress();
}

void PrizePopup::DrawCountdown(bool claimed) {
    // After a claim the countdown moves to where the challenge's label stood, which ShowState has
    // hidden.
    const platform::Point top = claimed ? Down(_dailyChallengeLabel.Bounds(), 0) : Down(FrameBounds(), TIME_LEFT_TOP);
    _timeLeftLabel.SetText(claimed ? "Next prize available in:" : "Time Left:");
    layout::PlaceTopCenter(_timeLeftLabel, top);
    _timeLeft.SetText(ClockText(_timeToMidnight));
    layout::PlaceTopCenter(_timeLeft, {top.x, top.y + Fitted(COUNTDOWN_BELOW_LABEL)});
}

void PrizePopup::DrawProgress() {
    const int progress = AppRegistry::prizeProgress[AppRegistry::dailyPrize];
    const int target = AppRegistry::prizeTarget[AppRegistry::dailyPrize];
    const platform::Rect track = _pieceBarBack.Bounds();
    const double textTop = _prizeBorder1.y + Fitted(OBJECTIVE_TEXT_TOP);

    _objectiveLabel.SetText(OBJECTIVE_LABELS[AppRegistry::dailyPrize]);
    layout::PlaceTopLeft(_objectiveLabel, {track.x, textTop});
    _objectiveProgress.SetText(std::to_string(progress) + " / " + std::to_string(target));
    // Anchored by its top right corner to the track's right end, so a longer number grows to the
    // left and stays in line with the bar.
    layout::Place(_objectiveProgress, {1, 0}, {track.Right(), textTop});

    // The cast avoids integer division, which would give 0 until the target is reached. The target
    // must not be zero. With 15 of 60 the ratio is 0.25, so the bar covers a quarter of the track.
    const double ratio = static_cast<double>(progress) / target;
    _objectiveBar.scaleX = _pieceBarBack.scaleX * ratio;
    _objectiveBar.tint = BarColor(ratio);
}

void PrizePopup::OnPiecePrizeButton() {
    if (!IsClaimPending()) {
        return;
    }
    // Claiming comes before the redraw, so that the screen behind the chests already shows the
    // next countdown.
    ClaimPrizes();
    ShowState();
    // This must be set before the mystery box opens, because its opening reads the flag to tell a
    // claim from a level end. The box clears it when the last chest is done.
    AppRegistry::PrizeTapped = true;
    AppRegistry::Popups->MysteryBox().AddToDisplayList();
}

void PrizePopup::OnCloseTap() {
    // Sent while the popup is still on the display list, ahead of its removal.
    Global::StageRef->DispatchEvent(PRIZE_CLOSED);
    RemoveFromDisplayList();
}

} // namespace brisel
