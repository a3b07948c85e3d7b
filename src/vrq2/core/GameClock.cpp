/*
 * Counts a level down in seconds or in moves, with one timer behind both, and shows the rest as a
 * shrinking bar or as a number. The mode is read from GameRegistry at each call, so it must be set
 * before SetParameters and stay put during the level. In a timed level Update drives the
 * countdown; in a moves level Update does nothing, and changes come in through SetTimeRemaining.
 * The board's background must be in place first, as the frame is positioned from it.
 */
#include "vrq2/core/GameClock.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameData.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brisel {
namespace {

// The clock's top edge, as a multiple of the top edge of the board's frame.
constexpr double BAR_TOP_FACTOR = 1.05;
constexpr double COUNTER_TOP_FACTOR = 0.975;

constexpr int LABEL_SIZE = 20;
constexpr int COUNT_SIZE = 40;
/// From the label's left edge to the count's, in widths of the label.
constexpr double LABEL_DISTANCE = 1.5;
constexpr double LOW_MOVES = 5;

bool IsTimed() {
    return GameRegistry::TimerMode == TimerModes::TIMED;
}

} // namespace

GameClock::GameClock() {
    _bar.ApplyTexture(GameAssetStore::game_timerBar_fill_white);
    // On a tall screen lettering grows more than pictures do, and the label would stick out of its frame.
    const int labelSize = std::min(LABEL_SIZE, layout::ArtTextSize(LABEL_SIZE));
    _moveLabel.SetParameters(AppAssetStore::font_general, labelSize, GameData::MOVE_TEXT_COLOR);
    _moveLabel.SetText("MOVES LEFT:");
    _moveText.SetParameters(AppAssetStore::font_general, COUNT_SIZE, GameData::MOVE_TEXT_COLOR);
}

void GameClock::SetParameters(double length) {
    _timer.SetUpParameters(length);
    // In a moves level nothing here updates the timer, which then merely holds the count.
    _timer.Start();
    _initialTime = length;
    if (IsTimed()) {
        SetUpBar();
    } else {
        SetUpCounter();
    }
}

void GameClock::PlaceFrame(std::string_view texture, double topFactor) {
    _background.ApplyTexture(texture);
    // With the board's frame at 0.2, the bar's frame lands at 0.21 and the counter's at 0.195.
    _background.SetPosition(0.5 - _background.RHalfWidth(), GameRegistry::GameBoardBackground->Ry() * topFactor);
}

void GameClock::SetUpBar() {
    PlaceFrame(GameAssetStore::game_timerBar_frame, BAR_TOP_FACTOR);
    // Restored before the width is read, or a bar left short by an earlier level would be centred
    // by its shrunken width.
    _bar.scaleX = 1;
    _bar.x = x() + (width() - _bar.Width()) / 2;
    _bar.y = y() + (height() - _bar.Height()) / 2;
    SetBarColor(BarColor::GREEN);
}

void GameClock::SetUpCounter() {
    PlaceFrame(GameAssetStore::game_moveBar, COUNTER_TOP_FACTOR);
    // The count must be placed first, because the label is positioned from its left edge: with
    // that edge at 0.5 and a label 0.1 wide, the label starts at 0.35.
    ShowMoves(GameData::MOVE_TEXT_COLOR);
    _moveLabel.SetPosition(_moveText.Rx() - _moveLabel.RWidth() * LABEL_DISTANCE, _background.RCenterY());
}

void GameClock::AddToDisplayList() {
    // Takes down the parts of the other mode too, in case the last level used it. The background
    // then goes in first, so that it lies beneath the rest.
    RemoveFromDisplayList();
    _background.AddToDisplayList();
    if (IsTimed()) {
        _bar.AddToDisplayList();
    } else {
        _moveText.AddToDisplayList();
        _moveLabel.AddToDisplayList();
    }
}

void GameClock::RemoveFromDisplayList() {
    _bar.RemoveFromDisplayList();
    _moveText.RemoveFromDisplayList();
    _moveLabel.RemoveFromDisplayList();
    _background.RemoveFromDisplayList();
}

void GameClock::Update() {
    if (!IsTimed()) {
        return;
    }
    // Done before the check below, so that a time bonus shows on the bar even while the countdown
    // is held. With 15 of 60 seconds left, the scale is 0.25.
    _bar.scaleX = TimeRemaining() / _initialTime;
    if (GameRegistry::GameBusy || GameRegistry::GameState != GameStates::PLAYING) {
        return;
    }
    _timer.Update();
    if (TimeRemaining() < FlashThreshold()) {
        // The colour follows the whole second: 7.4 is odd and green, 6.9 counts as 6 and turns
        // red.
        SetBarColor(static_cast<int>(TimeRemaining()) % 2 == 0 ? BarColor::RED : BarColor::GREEN);
    }
}

void GameClock::SetTimeRemaining(double remaining) {
    _timer.SetTimeRemaining(std::max(remaining, 0.0));
    // Set by hand, since a moves level reaches zero here and not through the timer's own update. A
    // bonus that lifts the rest above zero makes the clock run on.
    _timer.Complete = remaining <= 0;
    // Time beyond the starting length becomes the new full mark, so the bar never outgrows its
    // frame: 70 seconds in a level of 60 count as full. The flash threshold used below rises with
    // it.
    _initialTime = std::max(_initialTime, remaining);
    if (!IsTimed()) {
        OnMovesChanged();
    } else if (remaining > FlashThreshold()) {
        SetBarColor(BarColor::GREEN);
    }
}

double GameClock::FlashThreshold() const {
    return _initialTime * GameData::TIMER_BAR_FLASH_PERCENT;
}

/// Each change of colour is heard, which is what makes the last seconds tick.
void GameClock::SetBarColor(BarColor color) {
    // Update asks for a colour on every frame of the last stretch; without this the sound would
    // play each time.
    if (_barColor == color) {
        return;
    }
    _barColor = color;
    const bool red = color == BarColor::RED;
    _bar.tint = red ? ColorEnum::Red : ColorEnum::Lime;
    Global::AudioManagerRef->PlaySound(red ? GameAssetStore::sfx_clock_tock : GameAssetStore::sfx_clock_tick);
}

void GameClock::OnMovesChanged() {
    const bool low = TimeRemaining() <= LOW_MOVES && GameRegistry::GameState != GameStates::SCORING;
    // From five moves down the colour alternates: 5, 3 and 1 flash, while 4, 2 and 0 look normal.
    const bool odd = std::fmod(TimeRemaining(), 2) != 0;
    ShowMoves(low && odd ? GameData::MOVE_TEXT_FLASH_COLOR : GameData::MOVE_TEXT_COLOR);
    if (low) {
        Global::StageRef->DispatchEvent(GameEvents::LOW_MOVES);
    }
}

void GameClock::ShowMoves(platform::Rgb color) {
    _moveText.SetTextColor(color);
    // Rounded up, so that 0 appears only when nothing is left. The text is set before the
    // position, which depends on its width.
    _moveText.SetText(std::to_string(static_cast<int>(std::ceil(TimeRemaining()))));
    _moveText.SetPosition(_background.RCenterX() - _moveText.RHalfWidth(),
                          _background.RCenterY() - _moveText.RHalfHeight());
}

} // namespace brisel
