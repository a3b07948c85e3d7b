// The announcements that fade over the board: no moves, few moves, and the moves tutorial.

#include "vrq2/BriselManager.h"

#include "KVR_Vantle/display/DisplayUtils.h"
#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

#include <string>

namespace brisel {
namespace {

constexpr int BANNER_SIZE = 85;
/// In pixels.
constexpr int BANNER_OUTLINE_WEIGHT = 2;
/// The last moves of a level, each of which is announced.
constexpr int ANNOUNCED_MOVES = 3;

// The clock keeps seconds and moves in the same number, so this reads as moves only in a level
// that counts them. The cast drops a fraction.
int MovesLeft() {
    return static_cast<int>(GameRegistry::Clock->TimeRemaining());
}

std::string MovesLeftText() {
    return std::to_string(MovesLeft()) + " MOVES LEFT";
}

// Calling it on a banner that is already up only resets the alpha, so a new announcement during a
// fade starts at full strength again without being added twice.
void Show(KitObject& banner, double alpha) {
    banner.Node().alpha = alpha;
    if (!banner.IsActive) {
        banner.AddToDisplayList(Global::TopDisplayLayerRef);
    }
}

// Alpha serves as the countdown: each second takes 1 / NO_MOVES_FADE_TIME off it, whatever the
// frame rate, so a start at 3 takes three times as long to run out as a start at 1. The banner
// leaves the display list on the first call that finds nothing left.
void Fade(KitObject& banner) {
    if (!banner.IsActive) {
        return;
    }
    if (banner.Node().alpha > 0) {
        banner.Node().alpha -= Global::GameTimerRef->ElapsedSeconds() / GameData::NO_MOVES_FADE_TIME;
    } else {
        banner.RemoveFromDisplayList();
    }
}

} // namespace

void BriselManager::CreateBanners() {
    _text.SetParameters(AppAssetStore::font_general, BANNER_SIZE, ColorEnum::FloralWhite, platform::TextAlign::CENTER,
                        platform::AutoSize::CENTER);
    _text.touchable = _textOutline.touchable = false;
    _textOutline.SetColor(ColorEnum::Black);
    _textOutline.SetWeight(BANNER_OUTLINE_WEIGHT);
    _text.LinkOutline(_textOutline);
    _moveHelpArrow.ApplyTexture(GameAssetStore::game_move_help);
    _moveHelpArrow.touchable = false;
}

void BriselManager::StartBanners() {
    // Reads the clock's bottom edge once, so the clock must have been laid out before.
    _moveHelpArrow.SetPosition(0.5 - _moveHelpArrow.RHalfWidth(), GameRegistry::Clock->RBottom());
    Global::StageRef->AddEventListener(GameEvents::STUCK_BOARD, {this, &BriselManager::OnStuckBoard});
    Global::StageRef->AddEventListener(GameEvents::LOW_MOVES, {this, &BriselManager::OnLowMoves});
    Global::StageRef->AddEventListener(GameEvents::MOVE_HELP, {this, &BriselManager::OnMoveHelp});
}

void BriselManager::RemoveBanners() {
    _text.RemoveFromDisplayList();
    _moveHelpArrow.RemoveFromDisplayList();
    Global::StageRef->RemoveEventListener(GameEvents::STUCK_BOARD, {this, &BriselManager::OnStuckBoard});
    Global::StageRef->RemoveEventListener(GameEvents::LOW_MOVES, {this, &BriselManager::OnLowMoves});
    Global::StageRef->RemoveEventListener(GameEvents::MOVE_HELP, {this, &BriselManager::OnMoveHelp});
}

void BriselManager::FadeBanners() {
    Fade(_text);
    // The outline has no fade of its own and follows the text, after the text has taken this
    // frame's step.
    _textOutline.alpha = _text.alpha;
    Fade(_moveHelpArrow);
}

void BriselManager::ShowBanner(std::string_view text, double alpha) {
    // An earlier long text may have left a smaller size, and the scaling below holds only for a
    // width measured at BANNER_SIZE.
    _text.SetSize(BANNER_SIZE);
    _text.SetText(text);
    // Lettering grows with the screen's height, so on a tall screen a long text would run off its sides.
    if (_text.RWidth() > 1) {
        // With a width of 1.25 and room of 0.9, the size becomes 85 * 0.9 / 1.25 = 61.2, cut to
        // 61.
        const double room = Global::DisplayUtilsRef->RightMargin() - Global::DisplayUtilsRef->LeftMargin();
        _text.SetSize(static_cast<int>(BANNER_SIZE * room / _text.RWidth()));
        _text.SetText(text);
    }
    Show(_text, alpha);
    // Centred last, because the half sizes depend on the final text and size.
    _text.SetPosition(0.5 - _text.RHalfWidth(), 0.5 - _text.RHalfHeight());
}

void BriselManager::OnStuckBoard() {
    ShowBanner("NO MOVES", 1);
}

void BriselManager::OnLowMoves() {
    // The clock sends this event from five moves down, so the range is narrowed here: 5 and 4 show
    // nothing, 3 gives "3 MOVES LEFT", 1 gives "LAST MOVE", and 0 shows nothing.
    if (GameRegistry::GameState != GameStates::SCORING && MovesLeft() > 0 && MovesLeft() <= ANNOUNCED_MOVES) {
        ShowBanner(MovesLeft() == 1 ? "LAST MOVE" : MovesLeftText(), 1);
    }
}

void BriselManager::OnMoveHelp() {
    // The display time goes in as the starting alpha, which Fade then counts down.
    Show(_moveHelpArrow, GameData::MOVE_HELP_DISPLAY_TIME);
    ShowBanner(MovesLeftText(), GameData::MOVE_HELP_DISPLAY_TIME);
}

} // namespace brisel
