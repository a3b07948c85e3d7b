#include "vrq2/BriselHUD.h"

#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameData.h"
#include "vrq2/data/GameRegistry.h"

#include <string>

namespace brisel {
namespace {

constexpr int LEVEL_LABEL_SIZE = 30;
constexpr int SMALL_SIZE = 23;
constexpr int LARGE_SIZE = 45;

/// From the panel's top to the top of the board's frame, in heights of the panel.
constexpr double PANEL_RISE = 1.15;

// From the panel's sides, in fractions of the stage's width. A number's inset is that of the left edge of a "0".
constexpr double LABEL_INSET = 0.01;
constexpr double SMALL_NUMBER_INSET = 0.05;
constexpr double LARGE_NUMBER_INSET = 0.075;

// The middle of a line of text, as a fraction of the panel's height.
constexpr double TOP_LINE = 0.29;
constexpr double MIDDLE_LINE = 0.5;
constexpr double BOTTOM_LINE = 0.69;

bool IsScoreLevel() {
    return AppRegistry::CurrentPlayer->CurrentMode == GameMode::CLASSIC;
}

} // namespace

BriselHUD::BriselHUD() {
    GameRegistry::Clock = &_clock;
    GameRegistry::ScoreText = &_score;
    _panel.ApplyTexture(GameAssetStore::game_score_area);
    _levelLabel.SetParameters(AppAssetStore::font_general, LEVEL_LABEL_SIZE, GameData::SCORE_TEXT_COLOR);
}

void BriselHUD::Initialize() {
    const std::uint32_t level = AppRegistry::CurrentPlayer->CurrentLevel;
    _clock.SetParameters(AppRegistry::LEVEL_LENGTH.at(level));
    PlacePanel();
    _levelLabel.SetText("LEVEL " + std::to_string(level + 1));
    _levelLabel.SetPosition(_panel.Rx(), _panel.Ry() - _levelLabel.RHeight());

    if (IsScoreLevel()) {
        SetUpScoreLine(_targetLabel, "TARGET:", _targetScore, TOP_LINE);
        SetUpScoreLine(_currentLabel, "CURRENT:", _score, BOTTOM_LINE);
        _targetScore.SetText(std::to_string(AppRegistry::LEVEL_TARGET.at(level)));
    } else {
        SetUpNumber(_score, LARGE_SIZE, LARGE_NUMBER_INSET, MIDDLE_LINE);
    }
}

void BriselHUD::PlacePanel() {
    const MobileBitmap& frame = *GameRegistry::GameBoardBackground;
    _panel.SetPosition(frame.RRight() - _panel.RWidth(), frame.Ry() - _panel.RHeight() * PANEL_RISE);
}

void BriselHUD::SetUpScoreLine(MobileText& label, std::string_view caption, MobileText& number, double line) {
    label.SetParameters(AppAssetStore::font_general, SMALL_SIZE, GameData::SCORE_TEXT_COLOR);
    label.SetText(caption);
    PlaceInPanel(label, _panel.Rx() + LABEL_INSET, line);
    SetUpNumber(number, SMALL_SIZE, SMALL_NUMBER_INSET, line);
}

/// Starts a number at 0. It keeps its right edge, and grows to the left.
void BriselHUD::SetUpNumber(MobileText& number, int size, double inset, double line) const {
    number.SetParameters(AppAssetStore::font_general, size, GameData::SCORE_TEXT_COLOR, platform::TextAlign::RIGHT,
                         platform::AutoSize::RIGHT);
    number.SetText("0");
    PlaceInPanel(number, _panel.RRight() - inset, line);
}

void BriselHUD::PlaceInPanel(MobileText& text, double left, double line) const {
    text.SetPosition(left, _panel.Ry() + _panel.RHeight() * line - text.RHalfHeight());
}

void BriselHUD::AddToDisplayList() {
    _panel.AddToDisplayList();
    _clock.AddToDisplayList();
    _score.AddToDisplayList();
    _levelLabel.AddToDisplayList();
    if (IsScoreLevel()) {
        _targetScore.AddToDisplayList();
        _currentLabel.AddToDisplayList();
        _targetLabel.AddToDisplayList();
    }
}

void BriselHUD::RemoveFromDisplayList() {
    _clock.RemoveFromDisplayList();
    for (MobileText* text : {&_score, &_levelLabel, &_targetScore, &_currentLabel, &_targetLabel}) {
        text->RemoveFromDisplayList();
    }
    _panel.RemoveFromDisplayList();
}

} // namespace brisel
