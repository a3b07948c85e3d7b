// The daily challenge's bookkeeping, which runs whether or not its popup shows.

#include "appstructure/popups/PrizePopup.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizeEarnedPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace brisel {
namespace {

constexpr std::string_view EARNED = "true";
constexpr std::string_view NOT_EARNED = "false";

// The day of the month alone picks the objective, so each check on one date agrees without
// anything being saved. With three objectives, day 14 gives 14 % 3 = 2, the puzzle; day 31 and the
// day 1 after it both give 1, the objects.
int ObjectiveOf(const platform::LocalTime& date) {
    return date.day % AppRegistry::NUM_PRIZES;
}

// The parts are not padded, as in 2025-3-7. The text is compared for equality with the saved one
// and not parsed, but with another format a date saved earlier would look like a different day.
std::string DateText(const platform::LocalTime& date) {
    return std::to_string(date.year) + '-' + std::to_string(date.month) + '-' + std::to_string(date.day);
}

// Counts on a day of 24 hours: 23:59:30 leaves 30 seconds, and 0:00:00 leaves the full 24 hours
// rather than zero.
std::chrono::seconds TimeToMidnight(const platform::LocalTime& now) {
    using namespace std::chrono;
    return days{1} - hours{now.hour} - minutes{now.minute} - seconds{now.second};
}

bool& ChestMark(int objective) {
    return AppRegistry::CurrentPlayer->MysteryPrizeEarnedStates[objective];
}

std::string LoadOrCreate(std::string_view fileName) {
    save_file::CreateIfMissing(fileName);
    return Global::DataLoaderRef->LoadFromTextFile(fileName);
}

// The file's existence is the whole record of a claim; its content is not read.
bool HasClaimFile(int objective) {
    return Global::DataLoaderRef->CheckIfFileExists(AppRegistry::PRIZE_EARED_TODAY_FILE_NAMES[objective]);
}

// Looks at the flags that ClaimPrizes has just set, so it has to follow that loop.
void ReportClaim(int prizes) {
    SocialGamingManager& service = *Global::SocialGamingManagerRef;
    Achievements::AddClaimedPrizes(prizes);
    if (std::ranges::all_of(AppRegistry::prizesEarnedToday, std::identity{})) {
        service.QueueNewAchievement(Achievements::PRIZE_PUPIL);
    }
    service.BeginRequestCounting();
    service.SyncAchievements();
    service.EndRequestCounting();
}

} // namespace

void PrizePopup::LoadPrizeData() {
    AppRegistry::dailyPrize = ObjectiveOf(platform::Runtime::Get().WallClock());
    // The date as last saved, not today's. If the two differ, the first check finds a new day and
    // runs ResetProgress.
    prevDate = LoadOrCreate(AppRegistry::PRIZE_DATE_FILE_NAME);
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        const std::string progress = LoadOrCreate(AppRegistry::PRIZE_PROGRESS_FILE_NAMES[objective]);
        AppRegistry::prizeProgress[objective] = save_file::ParseCount(progress, AppRegistry::prizeTarget[objective]);
        AppRegistry::prizesEarned[objective] = LoadOrCreate(AppRegistry::PRIZE_EARED_FILE_NAMES[objective]) == EARNED;
        AppRegistry::prizesEarnedToday[objective] = HasClaimFile(objective);
    }
}

void PrizePopup::WritePrizeData() {
    DataLoader& files = *Global::DataLoaderRef;
    files.WriteToTextFile(prevDate, AppRegistry::PRIZE_DATE_FILE_NAME);
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        save_file::WriteCount(AppRegistry::PRIZE_PROGRESS_FILE_NAMES[objective], AppRegistry::prizeProgress[objective]);
        files.WriteToTextFile(AppRegistry::prizesEarned[objective] ? EARNED : NOT_EARNED,
                              AppRegistry::PRIZE_EARED_FILE_NAMES[objective]);
    }
}

void PrizePopup::Update() {
    const PopupContainer& popups = *AppRegistry::Popups;
    const platform::LocalTime now = platform::Runtime::Get().WallClock();
    // Testing the seconds field for inequality also catches a clock that was set back. The timer
    // goes before the prizes, because a new day changes dailyPrize, by which CheckPrizes decides
    // whose progress counts. The popup is drawn last, from the outcome of both.
    if (now.second != secLastFrame) {
        UpdateTimer(now);
        CheckPrizes();
        if (popups.Prize().IsActive()) {
            popups.Prize().ShowState();
        }
    }

    // The chests come first: while they show, the banner stands still, and it moves on once they
    // are gone.
    if (popups.MysteryBox().IsActive()) {
        popups.MysteryBox().Update();
    } else if (popups.PrizeEarned().IsActive()) {
        popups.PrizeEarned().Update();
    }
}

bool PrizePopup::IsClaimPending() {
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        if (AppRegistry::prizesEarned[objective] && !AppRegistry::prizesEarnedToday[objective]) {
            return true;
        }
    }
    return false;
}

void PrizePopup::ResetStaticState() {
    prevDate.clear();
    secLastFrame = 0;
    _timeToMidnight = {};
}

/// Only counts: whether the objective is today's, and whether it is now earned, is for the next check to say.
void PrizePopup::IncrementPrize(int amount, int objective) {
    int& progress = AppRegistry::prizeProgress[objective];
    // Stops at the target: with a target of 50, 48 and 5 more make 50, not 53.
    progress = std::min(progress + amount, AppRegistry::prizeTarget[objective]);
    WritePrizeData();
}

void PrizePopup::UpdateTimer(const platform::LocalTime& now) {
    secLastFrame = now.second;
    _timeToMidnight = TimeToMidnight(now);
    // prevDate changes only after the reset, so whatever the reset saves still carries the old
    // date. A quit before the next save just repeats the reset at the next start, when the claim
    // files already handled are gone.
    if (std::string date = DateText(now); date != prevDate) {
        ResetProgress(now);
        prevDate = std::move(date);
    }
}

/// A new day reopens the claimed objectives. One that is earned but not claimed keeps waiting for the player.
void PrizePopup::ResetProgress(const platform::LocalTime& now) {
    AppRegistry::dailyPrize = ObjectiveOf(now);
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        if (HasClaimFile(objective)) {
            AppRegistry::prizeProgress[objective] = 0;
            AppRegistry::prizesEarned[objective] = false;
            AppRegistry::prizesEarnedToday[objective] = false;
            // The claim's marker goes last: without it, a prize still saved as earned could be claimed again.
            WritePrizeData();
            Global::DataLoaderRef->DeleteFile(AppRegistry::PRIZE_EARED_TODAY_FILE_NAMES[objective]);
        }
    }
}

void PrizePopup::CheckPrizes() {
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        // IncrementPrize counts for whichever objective it is given; here, what the others have
        // gathered since the last check is thrown away.
        if (objective != AppRegistry::dailyPrize) {
            ChestMark(objective) = false;
            AppRegistry::prizeProgress[objective] = 0;
        }
        // An objective is earned once until its reset: EarnPrize sets prizesEarned, so the next
        // check skips this block and does not add the banner again.
        if (!AppRegistry::prizesEarned[objective] && !AppRegistry::prizesEarnedToday[objective]) {
            if (AppRegistry::prizeProgress[objective] >= AppRegistry::prizeTarget[objective]) {
                EarnPrize(objective);
            }
            ChestMark(objective) = AppRegistry::prizesEarned[objective];
        }
    }
}

void PrizePopup::EarnPrize(int objective) {
    AppRegistry::prizesEarned[objective] = true;
    // Saved at once: a player who has seen the banner may quit and come for the prize on another day.
    WritePrizeData();
    AppRegistry::prizeEarnedText = AppRegistry::PRIZE_TEXT;
    AppRegistry::Popups->PrizeEarned().AddToDisplayList();
}

void PrizePopup::ClaimPrizes() {
    int marked = 0;
    for (int objective = 0; objective < AppRegistry::NUM_PRIZES; ++objective) {
        // prizesEarned stays set after a claim. The claim itself shows in prizesEarnedToday, which
        // outlives a restart through the file, and ResetProgress clears both on a new day.
        if (AppRegistry::prizesEarned[objective]) {
            AppRegistry::prizesEarnedToday[objective] = true;
            Global::DataLoaderRef->CreateNewFile(AppRegistry::PRIZE_EARED_TODAY_FILE_NAMES[objective]);
        }
        marked += ChestMark(objective) ? 1 : 0;
    }
    ReportClaim(marked);
    WritePrizeData();
}

} // namespace brisel
