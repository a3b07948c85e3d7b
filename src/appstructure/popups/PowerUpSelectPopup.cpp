/*
 * Builds a card with a row of toggle buttons, one per power-up, each with the player's count below
 * it. Opening refreshes the counts and the mode's intro text. Tapping a button swaps the
 * previously chosen one back and shows the new one's description, and the play button closes the
 * card and changes the game state.
 */
#include "appstructure/popups/PowerUpSelectPopup.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/state/StateManager.h"
#include "appstructure/misc/CountLabel.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/PowerUpData.h"
#include "appstructure/states/GameSwitchboard.h"
#include "appstructure/util/Layout.h"

namespace brisel {

namespace {

/// Narrow enough to keep clear of the close button.
constexpr platform::Point INFO_BOX_SCALE{0.9, 1};
constexpr int INFO_SIZE = 26;
constexpr int COUNT_SIZE = 30;
constexpr double PLAY_SCALE = 0.65;
// In art pixels.
constexpr double INFO_GAP = 20;
constexpr double COUNTS_HEIGHT = 48;
/// In stage heights.
constexpr double FRAME_PADDING = 0.05;

} // namespace

PowerUpSelectPopup::PowerUpSelectPopup()
    : FramedPopup(DEEP_DIMMING, CloseControl::PAIR),
      _infoBox(AppAssetStore::popup_infobox_350, INFO_BOX_SCALE, INFO_SIZE) {
    // The table must be filled first, because CreateSlots reads each button's textures from it.
    // Arrange comes last, when the buttons have their textures and the play button its scale,
    // since the layout goes by their sizes.
    PowerUpData::Initialize();
    CreateSlots();
    _playButton.CreateButton(AppAssetStore::popup_powerUpSelect_button_play,
                             {this, &PowerUpSelectPopup::OnPlayButtonTap});
    _playButton.SetScale(PLAY_SCALE);
    Arrange();
}

void PowerUpSelectPopup::CreateSlots() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto& [button, count] = _slots[i];
        // The slot's place in OrderValidator gives the button its ID, which later serves as the
        // key to both the table and the player's counts.
        button.ID = PowerUps::OrderValidator[i];
        const PowerUpDataProperties& data = PowerUpData::Data.at(button.ID);
        button.CreateButton(data.upTexture, {this, &PowerUpSelectPopup::OnPowerUpSelectButtonTap}, data.downTexture,
                            AppAssetStore::sound_powerUpToggle, /*toggle=*/true);
        count.SetParameters({}, layout::ArtTextSize(COUNT_SIZE), Consts::Color::AntiqueWhite,
                            platform::TextAlign::CENTER);
    }
}

void PowerUpSelectPopup::Arrange() {
    const platform::Rect stage = layout::Stage();
    // The padding is a fraction of the stage's width, but the row takes art pixels. If the gap is
    // 10 stage units and an art pixel is 0.5 units, this gives 20.
    const double buttonGap = AppRegistry::POWERUP_BUTTON_PADDING * stage.width / layout::Art(1);

    layout::Column column(_content);
    column.Add(_infoBox).AddGap(INFO_GAP);
    // The row names its slots one by one, so a further power-up has to be added here too. The
    // counts are not part of the column: the gap below leaves them their room.
    column.AddRow({&_slots[0].button, &_slots[1].button, &_slots[2].button, &_slots[3].button}, buttonGap);
    column.AddGap(COUNTS_HEIGHT).Add(_playButton);
    FitFrameTo(_content, FRAME_PADDING * stage.height);
}

void PowerUpSelectPopup::ShowContent() {
    Player& player = *AppRegistry::CurrentPlayer;
    Show(_content);
    _infoBox.SetInfo(AppRegistry::_mode_Intro_Texts.at(static_cast<std::size_t>(player.CurrentMode)));
    for (auto& [button, count] : _slots) {
        // The stock is read at each opening, as chests may have raised it since. A new text can
        // have a new width, so the label is centred under its button again.
        count.SetText(CountLabel(player.PowerUpCounts[button.ID]));
        layout::PlaceTopCenter(count, {button.Bounds().Center().x, button.Bounds().Bottom()});
        Show(button, &_content);
        Show(count, &_content);
    }
    Show(_playButton, &_content);
    // Forgetting the last choice keeps the first tap of this opening from swapping an old button's
    // face.
    _previousSelected.clear();
}

void PowerUpSelectPopup::TogglePowerUp(std::string_view id) {
    // When this is the tapped button again, the swap undoes the one of the touch, and it stays chosen.
    for (Slot& slot : _slots) {
        if (slot.button.ID == _previousSelected) {
            slot.button.SwapTexture();
        }
    }
    _infoBox.SetInfo(PowerUpData::Data.at(id).info);
    // Stored last, because the loop above still needs the earlier choice. Tapping one button and
    // then another swaps the first back and leaves the second chosen.
    _previousSelected = id;
}

void PowerUpSelectPopup::OnPowerUpSelectButtonTap(const platform::TouchEvent& touch) {
    // The cast holds because this handler is given only to the slots' buttons. On any other target
    // it would be undefined behaviour.
    TogglePowerUp(static_cast<const PowerUpSelectButton*>(touch.currentTarget)->ID);
}

void PowerUpSelectPopup::OnPlayButtonTap() {
    RemoveFromDisplayList();
    Global::StateManagerRef->ChangeState<GameSwitchboard>();
}

} // namespace brisel
