/*
 * Drives one launch of the game by alternating between FoolAround, where the monkey makes a mess,
 * and Inspect, where the guide shows that there is a way out of it. All checks that belong to a
 * frame hang on AfterFrame, which the runtime calls from within whatever gesture is running. It
 * also ends the run, by throwing TimeIsUp through that gesture up to Play.
 */
#include "Run.h"

#include "KVR_Vantle/display/screens/PopupDisplay.h"
#include "Screen.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/storage/FileStore.h"

#include <limits>
#include <utility>

#include <unistd.h>

namespace brisel::soak {
namespace {

using platform::Runtime;

constexpr int MOST_FRAMES_OF_FOOLING = 4000;
/// Left to itself the monkey would spend its life in the menus.
constexpr int MOST_ACTS_IN_MENUS = 60;
constexpr int FRAMES_PER_CHECK = 500;
/// In real time, for the frames between two checks. The alarm ends a process that hangs.
constexpr unsigned WATCHDOG_SECONDS = 120;

} // namespace

Run::Run(const HarnessOptions& options, Ledger& ledger, Tally& tally)
    : _game(options), _dice(~options.seed), _ledger(ledger), _tally(tally) {
    _game.GetRuntime().AddEventListener(Runtime::ENTER_FRAME, {this, &Run::AfterFrame},
                                        std::numeric_limits<int>::min());
}

void Run::Play(std::int64_t frames) {
    _lastFrame = frames;
    // Armed before the launch, so that a hang during loading is caught as well. AfterFrame arms it
    // anew at each check.
    alarm(WATCHDOG_SECONDS);
    _game.Launch();
    try {
        // The small chance at each look lets the fooling sometimes begin while the game is still
        // loading.
        _game.WaitUntil([this] { return screen::IsLoaded() || _dice.OneIn(1000); });
        while (true) {
            FoolAround();
            Inspect();
        }
    } catch (const TimeIsUp&) {
        // Takes in what was gained since the last periodic check, so that the ledger can look for
        // it on the disk afterwards.
        CheckProgress();
    }
}

void Run::FoolAround() {
    _surroundings.calm = false;
    const std::int64_t end = _frame + _dice.Between(1, MOST_FRAMES_OF_FOOLING);
    for (int actsInMenus = _dice.Between(1, MOST_ACTS_IN_MENUS); _frame < end && actsInMenus > 0;) {
        // Only acts outside play use up this budget. In a level the frame limit alone ends the
        // fooling.
        actsInMenus -= screen::IsPlaying() ? 0 : 1;
        _monkey.Act();
    }
}

void Run::Inspect() {
    _surroundings.calm = true;
    // The guide works by touches, so no finger of the monkey's may still be down.
    _monkey.LiftFingers();
    _game.Frames();
    _guide.ProveBoardTakesAMove();
    // Seven times in eight an open level is left to go on, or few would ever be played to their
    // end.
    if (screen::IsLevelOpen() && !_dice.OneIn(8)) {
        return;
    }

    _guide.ProveWayToTitle();
    _tally.Add(Tally::TOTALS, "ways back to the title");
    _observer.CheckTitleSize();
    if (_dice.OneIn(8)) {
        // The order matters: the ledger sees the latest progress, the flush writes it out, and
        // then the disk is compared. Without the flush, saves still waiting would look lost.
        CheckProgress();
        _game.GetRuntime().Files().Flush();
        _ledger.CheckDisk();
    }
    if (!_dice.OneIn(4)) {
        _guide.ProveWayToLevel();
    }
}

void Run::AfterFrame() {
    _tally.Add(Tally::TOTALS, "frames");
    _observer.AfterFrame();
    // True in a single frame, the first in which the game is loaded. The ledger thus compares the
    // stock before much can be spent.
    const bool justLoaded = screen::IsLoaded() && !std::exchange(_loaded, true);
    if (++_frame % FRAMES_PER_CHECK == 0 || justLoaded) {
        alarm(WATCHDOG_SECONDS);
        _observer.CheckScreenSize();
        CheckProgress();
        _game.Sounds().ForgetEnded();
    }
    if (_frame == _lastFrame) {
        throw TimeIsUp{};
    }
    _surroundings.AfterFrame();
}

void Run::CheckProgress() {
    if (screen::IsLoaded()) {
        _ledger.CheckGame();
    }
}

std::string Run::Describe() {
    std::string text = "frame " + std::to_string(_frame);
    if (!screen::IsLoaded()) {
        return text + ", loading";
    }
    text += AppRegistry::GameRunning ? ", level " + std::to_string(AppRegistry::CurrentPlayer->CurrentLevel + 1)
                                     : ", title";
    for (const auto& [name, display] : screen::Popups()) {
        text += display->IsActive() ? ", " + std::string(name) : "";
    }
    return text;
}

void Run::SaveScreenshot(const std::string& pngFile) {
    // Frames that pass while the picture is taken must not run the checks, which could throw
    // again.
    _game.GetRuntime().RemoveEventListener(Runtime::ENTER_FRAME, {this, &Run::AfterFrame});
    _game.SaveScreenshot(pngFile);
}

} // namespace brisel::soak
