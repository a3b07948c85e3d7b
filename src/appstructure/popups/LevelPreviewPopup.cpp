#include "appstructure/popups/LevelPreviewPopup.h"

#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/states/GameSwitchboard.h"
#include "appstructure/states/TitleState.h"
#include "appstructure/util/Layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brisel {

namespace {

// In fractions of the stage.
constexpr double FRAME_WIDTH = 0.95;
constexpr double FRAME_HEIGHT = 0.6;
/// In fractions of the frame.
constexpr double GOAL_WIDTH = 0.9;
/// From the frame's top, in heights of the goal text.
constexpr double GOAL_TOP = 0.1;
/// The gold of the other popups' headings.
constexpr platform::Rgb GOAL_COLOR = 0xFFDD7A;

// The rest is in art pixels for a frame of this height, and follows the frame on a screen of another shape.
constexpr double DESIGN_FRAME_HEIGHT = 576;
constexpr double PLAY_SCALE = 0.62;
constexpr double PLAY_MARGIN = 24;
constexpr double ROW_PITCH = 60;
/// Above the Play button, to match the blank under the goal's last line.
constexpr double PLAY_GAP = 12;
constexpr double STAR_SCALE = 0.9;
constexpr double STAR_PITCH = 58;
constexpr double SCORE_GAP = 16;
constexpr int SCORE_SIZE = 44;

std::string Count(int count, const std::string& unit) {
    return std::to_string(count) + " " + unit + (count > 1 ? "s" : "");
}

std::string GoalOf(std::size_t level) {
    const int target = AppRegistry::LEVEL_TARGET[level];
    switch (AppRegistry::GAME_MODES[level]) {
    case AppRegistry::object:
        return "Clear all meteors";
    case AppRegistry::puzzle:
        return "Clear " + Count(target, "heart");
    default:
        return "Score " + Count(target, "point");
    }
}

std::string LimitOf(std::size_t level) {
    const bool timed = AppRegistry::TIME_MODES[level] == TimerModes::TIMED;
    return "in " + std::to_string(AppRegistry::LEVEL_LENGTH[level]) + (timed ? " seconds!" : " moves!");
}

/// Sets a text to a width. Most of the way is covered by the font size, which unlike scaling keeps it sharp.
void SetTextToWidth(MobileText& text, std::string_view words, double width) {
    constexpr int TRIAL_SIZE = 100;
    text.SetScale(1);
    text.SetSize(TRIAL_SIZE);
    text.SetText(words);
    text.SetSize(static_cast<int>(std::ceil(TRIAL_SIZE * width / text.Width())));
    text.SetText(words);
    text.SetScale(width / text.Width());
}

} // namespace

void LevelPreviewPopup::Threshold::SetUp(int count, double scale) {
    stars.Arrange(STAR_SCALE * scale, layout::Art(STAR_PITCH * scale));
    stars.SetFilled(count);
    layout::StyleText(score, layout::ArtTextSize(static_cast<int>(SCORE_SIZE * scale)));
    score.SetText(std::to_string(StarsManager::GetTargetScore(count)));
}

LevelPreviewPopup::LevelPreviewPopup() : FramedPopup(NORMAL_DIMMING, CloseControl::PAIR) {
    ResizeFrame(layout::Stage().width * FRAME_WIDTH, layout::Stage().height * FRAME_HEIGHT);
    const platform::Rect frame = FrameBounds();

    _goalText.SetParameters(AppAssetStore::font_general);
    _goalText.SetTextColor(GOAL_COLOR);
    _goalText.SetAlignment(platform::TextAlign::CENTER);

    _playButton.CreateButton(AppAssetStore::popup_powerUpSelect_button_play, {this, &LevelPreviewPopup::OnPlayTap}, {},
                             AppAssetStore::sound_buttonTap);
    _playButton.SetScale(PLAY_SCALE * ContentScale());
    layout::PlaceBottomCenter(_playButton,
                              {frame.Center().x, frame.Bottom() - layout::Art(PLAY_MARGIN * ContentScale())});
}

double LevelPreviewPopup::ContentScale() const {
    return FrameBounds().height / layout::Art(DESIGN_FRAME_HEIGHT);
}

void LevelPreviewPopup::ShowContent() {
    ShowGoal();
    ShowThresholds();
    Show(_playButton);
}

void LevelPreviewPopup::ShowGoal() {
    const std::size_t level = AppRegistry::CurrentPlayer->CurrentLevel;
    const platform::Rect frame = FrameBounds();
    SetTextToWidth(_goalText, GoalOf(level) + "\n" + LimitOf(level), frame.width * GOAL_WIDTH);
    layout::PlaceTopCenter(_goalText, {frame.Center().x, frame.y + _goalText.Height() * GOAL_TOP});
    Show(_goalText);
}

/// The rows lie midway between the goal and the Play button. A short goal is a tall text, which leaves less room.
void LevelPreviewPopup::ShowThresholds() {
    const double top = _goalText.Bounds().Bottom();
    const double room = _playButton.y - layout::Art(PLAY_GAP) - top;
    const double fit = std::min(room / layout::Art(ROW_PITCH * StarsManager::MAX_STARS), ContentScale());
    const double rowPitch = std::round(layout::Art(ROW_PITCH * fit));

    for (int stars = 1; stars <= StarsManager::MAX_STARS; ++stars) {
        _thresholds[stars - 1].SetUp(stars, fit);
    }

    const double scoreOffset = _thresholds.front().stars.Width() + layout::Art(SCORE_GAP * fit);
    const double left = FrameBounds().Center().x - (scoreOffset + _thresholds.back().score.Width()) / 2;
    double y = top + room / 2 - rowPitch;
    for (Threshold& row : _thresholds) {
        layout::PlaceMiddleLeft(row.stars, {left, y});
        layout::PlaceMiddleLeft(row.score, {left + scoreOffset, y});
        Show(row.stars);
        Show(row.score);
        y += rowPitch;
    }
}

void LevelPreviewPopup::OnClose() {
    AppRegistry::ShowPreview = false;
}

void LevelPreviewPopup::OnPlayTap() {
    RemoveFromDisplayList();
    Global::StateManagerRef->ChangeState<GameSwitchboard>();
}

void LevelPreviewPopup::OnCloseTap() {
    RemoveFromDisplayList();
    // The title comes first: its roll-out menus share the top layer with the map, and belong behind it.
    if (AppRegistry::GameRunning) {
        Global::StateManagerRef->ChangeState<TitleState>();
    }
    AppRegistry::Popups->LevelSelect().AddToDisplayList();
}

} // namespace brisel
