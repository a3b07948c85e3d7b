/*
 * Keeps the result of a level, shows it and leads the player on. The constructor builds and
 * arranges the widgets once; each showing only swaps pictures and numbers. Record has to come
 * first, because ShowContent, OnShown and the buttons read what it keeps: Successful, _best and
 * _starsBefore. The level itself is read from the current player, so it must stay chosen until the
 * popup is left. While stars fly, the ways to the title, the next level and a retry do nothing,
 * and it takes Update to bring the flight to its end.
 */
#include "appstructure/popups/ResultsPopup.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/HighScores.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/StarsManager.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/states/GameSwitchboard.h"
#include "appstructure/states/TitleState.h"
#include "appstructure/util/Layout.h"
#include "appstructure/util/LevelChoice.h"

#include <algorithm>

namespace brisel {

namespace {

constexpr double BUTTON_SCALE = 0.95;
/// Of the next button, when there is no level to go on to.
constexpr double DIMMED_ALPHA = 0.3;
/// In stage heights.
constexpr double FRAME_PADDING = 0.1;
// In art pixels.
constexpr double HEADING_GAP = 4;
constexpr double ROW_GAP = 10;
constexpr double BUTTON_ROW_GAP = 14;
constexpr double BUTTON_GAP = 20;

int CurrentLevel() {
    return static_cast<int>(AppRegistry::CurrentPlayer->CurrentLevel);
}

// The bound is tested before the array is read: with 10 levels, level 9 makes next 10, and the
// test ends there.
bool IsNextLevelOpen() {
    const int next = CurrentLevel() + 1;
    return next < AppRegistry::NUM_LEVELS && AppRegistry::LevelsUnlocked[next];
}

} // namespace

ResultsPopup::ResultsPopup()
    : FramedPopup(NORMAL_DIMMING, CloseControl::PAIR),
      _levelScore(AppAssetStore::popup_results_captionLast),
      _bestScore(AppAssetStore::popup_results_captionTop),
      _shareRow(BusyTest()),
      _ratingQuestion(BusyTest()) {
    _heading.ApplyTexture(AppAssetStore::popup_results_success);
    CreateButtons();
    Arrange();
}

// Gives a test, not an answer: it looks at the stars each time it is called. It holds this, so the
// popup must stay where it was built.
std::function<bool()> ResultsPopup::BusyTest() const {
    return [this] { return _stars.IsZooming(); };
}

void ResultsPopup::CreateButtons() {
    _menuButton.CreateButton(AppAssetStore::popup_results_button_goToMenu, {this, &ResultsPopup::OnCloseTap});
    _nextButton.CreateButton(AppAssetStore::popup_results_button_nextLevel, {this, &ResultsPopup::OnNextTap});
    _menuButton.SetScale(BUTTON_SCALE);
    _gamesButton.SetScale(BUTTON_SCALE);
    _nextButton.SetScale(BUTTON_SCALE);
}

void ResultsPopup::Arrange() {
    layout::Column column(_column);
    column.Add(_heading).AddGap(HEADING_GAP);
    column.Add(_levelScore).Add(_bestScore).AddGap(ROW_GAP);
    column.Add(_stars).AddGap(ROW_GAP);
    column.Add(_shareRow).AddGap(ROW_GAP);
    column.Add(_syncStatus).AddGap(BUTTON_ROW_GAP);
    column.AddRow({&_menuButton, &_gamesButton, &_nextButton}, BUTTON_GAP);
    FitFrameTo(_column, FRAME_PADDING * layout::Stage().height);
}

/// The stars follow the score alone, so a lost level can earn some; a won one earns at least one.
void ResultsPopup::Record(bool won) {
    Successful = won;
    const Player& player = *AppRegistry::CurrentPlayer;
    _best = high_scores::Record(player.CurrentLevel, player.LevelScore);
    // Read before the save, because OnShown flies in the stars between this number and what
    // starsEarned holds by then.
    _starsBefore = AppRegistry::starsEarned[CurrentLevel()];
    // A win whose score earns 0 stars saves max(0, 1) = 1; a loss worth 2 saves max(2, 0) = 2.
    StarsManager::SaveStarData(CurrentLevel(), std::max(StarsManager::StarsForLevelScore(), Successful ? 1 : 0));
}

void ResultsPopup::SubmitToGameService() {
    // After the stars, since the sync counts the levels that have some.
    _syncStatus.Submit();
}

void ResultsPopup::ShowContent() {
    Global::AudioManagerRef->PlayMusic(AppAssetStore::music_gameTheme, AudioManager::ENDLESS);
    ShowOutcome();
    ShowScores();

    Show(_column);
    for (KitObject* element : std::initializer_list<KitObject*>{&_stars, &_shareRow, &_syncStatus, &_menuButton,
                                                                &_nextButton, &_gamesButton}) {
        Show(*element, &_column);
    }
}

void ResultsPopup::ShowOutcome() {
    _heading.ApplyTexture(Successful ? AppAssetStore::popup_results_success : AppAssetStore::popup_results_tryAgain);
    _nextButton.ApplyTexture(Successful ? AppAssetStore::popup_results_button_nextLevel
                                        : AppAssetStore::popup_results_button_tryAgain);
    // The alpha is also the button's switch: OnNextTap ignores a tap when it is below 1. A retry
    // needs no other level, so only a win without an open next level dims it.
    _nextButton.alpha = !Successful || IsNextLevelOpen() ? 1 : DIMMED_ALPHA;
}

void ResultsPopup::ShowScores() {
    const Player& player = *AppRegistry::CurrentPlayer;
    _levelScore.SetScore(player.LevelScore);
    _bestScore.SetScore(_best);
    _shareRow.SetScore(player.LevelScore);
}

void ResultsPopup::OnShown() {
    _ratingQuestion.AskIfDue();
    _stars.Award(_starsBefore, AppRegistry::starsEarned[CurrentLevel()]);
}

void ResultsPopup::OnClose() {
    Global::AudioManagerRef->StopMusic(AppAssetStore::music_gameTheme);
}

void ResultsPopup::Update() {
    // While the chests show, the stars wait, and the buttons with them, since IsZooming stays
    // true.
    if (!AppRegistry::Popups->MysteryBox().IsActive()) {
        _stars.Update();
    }
}

void ResultsPopup::OnCloseTap() {
    if (_stars.IsZooming()) {
        return;
    }
    RemoveFromDisplayList();
    Global::StateManagerRef->ChangeState<TitleState>();
}

void ResultsPopup::OnNextTap() {
    if (_stars.IsZooming() || _nextButton.alpha < 1) {
        return;
    }
    // Full alpha after a win means that IsNextLevelOpen held, so the next index is in range. A
    // retry leaves the current level as it is.
    if (Successful) {
        ChooseLevel(CurrentLevel() + 1);
    } else {
        Global::StateManagerRef->ChangeState<GameSwitchboard>();
    }
    RemoveFromDisplayList();
}

} // namespace brisel
