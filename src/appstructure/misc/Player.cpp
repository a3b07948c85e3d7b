#include "appstructure/misc/Player.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/PowerUpData.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace brisel {
namespace {

constexpr char FIELD_END = ',';
/// The longest field: a count's digits and sign, and the field's end.
constexpr std::size_t FIELD_SIZE = std::numeric_limits<int>::digits10 + 3;

/// Beyond anything earned in play, yet leaves a count from a damaged file room to grow without overflowing.
constexpr int MAX_LOADED_COUNT = 1'000'000'000;

/// Cuts the first field off the text. Once the text has run out, every field is empty.
std::string_view TakeField(std::string_view& text) {
    const std::size_t end = text.find(FIELD_END);
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return field;
}

} // namespace

void Player::Initialize() {
    PowerUpCounts.clear();
    MysteryPrizeEarnedStates.fill(false);
    if (Global::DataLoaderRef->CheckIfFileExists(POWERUP_COUNT_FILENAME)) {
        ParseStock(Global::DataLoaderRef->LoadFromTextFile(POWERUP_COUNT_FILENAME));
    } else {
        GrantStartingStock();
    }
}

/// The text is made in place, since a power-up is saved in the middle of play.
void Player::SaveCurrentPowerUpCounts() const {
    std::array<char, PowerUps::NUM_POWERUPS * FIELD_SIZE> text{};
    char* end = text.data();
    for (const std::string_view id : PowerUps::OrderValidator) {
        end = std::to_chars(end, text.data() + text.size(), PowerUpCounts.at(id)).ptr;
        *end++ = FIELD_END;
    }
    Global::DataLoaderRef->WriteToTextFile({text.data(), end}, POWERUP_COUNT_FILENAME);
}

void Player::GrantStartingStock() {
    constexpr std::array IDS{PowerUps::POWERUP_ONE, PowerUps::POWERUP_TWO, PowerUps::POWERUP_THREE,
                             PowerUps::POWERUP_FOUR, PowerUps::POWERUP_FIVE};
    for (std::size_t i = 0; i < IDS.size(); ++i) {
        PowerUpCounts[IDS[i]] = PowerUpData::IAP_START_COUNTS[i];
    }
}

void Player::ParseStock(std::string_view text) {
    for (const std::string_view id : PowerUps::OrderValidator) {
        PowerUpCounts[id] = save_file::ParseCount(TakeField(text), MAX_LOADED_COUNT);
    }
}

} // namespace brisel
