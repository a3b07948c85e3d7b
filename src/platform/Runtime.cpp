/*
 * Runs the application frame by frame and gives the rest of the program one place to reach the
 * stage, files, sound and services. RunFrame waits for its time slot, then delivers input, runs
 * posted tasks, retries unsaved changes, sends BETWEEN_FRAMES, advances tweens, sends ENTER_FRAME
 * and draws. Posted tasks and address openings outlive the call that made them, so they hold only
 * a weak reference to their owner and test it before calling back. What lasts between frames is
 * kept in State, whose order of members matters for construction and destruction.
 */
#include "platform/Runtime.h"

#include "platform/Backend.h"
#include "platform/Diagnostics.h"
#include "platform/Package.h"
#include "platform/audio/AudioOutput.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchRouter.h"
#include "platform/sdl/Renderer.h"
#include "platform/services/Services.h"
#include "platform/services/local/ui/SaveNotice.h"
#include "platform/storage/Directory.h"
#include "platform/storage/Disk.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/UnsavedChanges.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace brisel::platform {
namespace {

using namespace std::chrono_literals;

/// How long posted work may hold up a frame; the rest waits for the next one.
constexpr auto TASK_BUDGET = 12ms;

// The one existing Runtime, set at the end of its constructor and cleared by its destructor; Get
// throws while it is null.
Runtime* current = nullptr;

bool HasSafeScheme(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
}

} // namespace

struct Runtime::State {
    struct Task {
        // Weak, so that a waiting task does not keep its owner's lifetime token alive.
        std::weak_ptr<const void> owner;
        std::function<void()> run;
    };

    struct PendingOpening {
        /// Null for an address that was refused.
        std::unique_ptr<Opening> opening;
        bool mail = false;
        /// The frame that started it; its verdict comes in a later one.
        std::uint64_t frame = 0;
        std::weak_ptr<const void> owner;
        std::function<void(bool)> onVerdict;
        // Set once the verdict is handled, so that an entry kept until its program ends is not
        // reported again.
        bool judged = false;
    };

    State(Backend& backend, const RuntimeSettings& settings)
        : device(settings.device),
          random(backend.RandomSeed()),
          package(settings.packageDirectory),
          storage(settings.dataDirectory),
          files(settings.disk ? settings.disk : std::make_shared<Disk>(), &unsaved),
          stage(backend.StageSize()),
          overlay(backend.StageSize()),
          frameDue(backend.Now()),
          frameStart(frameDue) {}

    // Members are built from the top down and destroyed from the bottom up, so each must come
    // after those it uses.
    Device device;
    std::mt19937_64 random;
    Package package;
    Directory storage;
    /// Before the files, which report to it to the end.
    UnsavedChanges unsaved;
    FileStore files;
    Stage stage;
    Stage overlay;
    // Takes both trees on construction, so it must stay below them.
    TouchRouter touches{stage, overlay};
    TweenEngine tweens;
    std::deque<Task> tasks;
    /// Until each has its verdict and its program has gone.
    std::vector<PendingOpening> openings;
    DrawList drawList;
    /// Made at the first failure, since it needs the fonts.
    std::unique_ptr<SaveNotice> saveNotice;
    Services services;
    double volume = 1;

    // frameDue is the planned time of a frame and frameStart the time it really began after the
    // sleep. The constructor copies the first into the second, so they must keep this order.
    Backend::Duration frameDue;
    Backend::Duration frameStart;
    Backend::Duration nextRetry{};
    std::uint64_t frame = 0;
    bool foreground = true;
    bool quitting = false;
};

Runtime::Runtime(Backend& backend, const RuntimeSettings& settings)
    : _backend(backend), _state(std::make_unique<State>(backend, settings)) {
    // A second Runtime throws before it touches `current`. Its destructor does not run then, so
    // the first one stays registered.
    if (current != nullptr) {
        throw std::logic_error("Only one Runtime can exist at a time.");
    }
    current = this;
}

Runtime::~Runtime() {
    // The clients go first, while the runtime that they use is whole.
    _state->services = {};
    // The rest of State is destroyed after this body, when Get already throws; destructors of its
    // members must therefore not call Get.
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (current == nullptr) {
        throw std::logic_error("The Runtime must be created before the application.");
    }
    return *current;
}

void Runtime::Run() {
    while (!_state->quitting) {
        RunFrame();
    }
}

void Runtime::RunFrame() {
    // Must be read before WaitForFrame overwrites it, since the tweens advance by the distance
    // between two frame starts.
    const Backend::Duration previousStart = _state->frameStart;
    WaitForFrame();
    // Counted before any callback of the frame runs, so that PollOpenings can tell an opening made
    // in this frame from an older one.
    ++_state->frame;

    DeliverInput();
    RunPostedTasks();
    RetryUnsaved();
    DispatchEvent(BETWEEN_FRAMES);
    _state->tweens.Advance(std::chrono::duration<double>(_state->frameStart - previousStart).count());
    DispatchEvent(ENTER_FRAME);
    Draw();
}

void Runtime::WaitForFrame() {
    // Frames keep to a fixed grid, so that the rate holds exactly; after a stall they do not race to catch up.
    const auto period = std::chrono::ceil<Backend::Duration>(1.0s / frameRate);
    // With a period of 20 ms and a frame due at 100, the next is due at 120 if it is now 105. If
    // it is now 300, it is due at 300 and the grid goes on from there.
    _state->frameDue = std::max(_state->frameDue + period, _backend.Now());
    _backend.SleepUntil(_state->frameDue);
    _state->frameStart = _backend.Now();
}

void Runtime::DeliverInput() {
    while (const std::optional<Input> input = _backend.PollInput()) {
        switch (input->kind) {
        case Input::Kind::TOUCH_DOWN:
            // GESTURES mode holds back only new touches. Moves and releases still pass, so a
            // finger that went down before the mode changed can finish its touch.
            if (touchMode == TouchMode::TOUCH_POINTS) {
                _state->touches.Down(input->finger, input->position);
            }
            break;
        case Input::Kind::TOUCH_MOVE:
            _state->touches.Move(input->finger, input->position);
            break;
        case Input::Kind::TOUCH_UP:
            _state->touches.Up(input->finger, input->position);
            break;
        case Input::Kind::WHEEL:
            _state->touches.Wheel(input->position, input->notches);
            break;
        case Input::Kind::BACK:
            _state->touches.Back();
            break;
        case Input::Kind::BACKGROUND:
        case Input::Kind::FOREGROUND:
            SetForeground(input->kind == Input::Kind::FOREGROUND);
            break;
        case Input::Kind::QUIT:
            // Only marks the end: the current frame still runs through to its drawing, and Run
            // stops before the next.
            _state->quitting = true;
            break;
        }
    }
}

void Runtime::SetForeground(bool foreground) {
    // A repeated report of the same state sends no second event.
    if (foreground == _state->foreground) {
        return;
    }
    _state->foreground = foreground;
    if (!foreground) {
        // Touches are cancelled before the listeners of DEACTIVATE run, so none is still in
        // progress when they do.
        _state->touches.CancelAll();
    }
    DispatchEvent(foreground ? ACTIVATE : DEACTIVATE);
}

void Runtime::Post(const Tracked& owner, std::function<void()> task) {
    _state->tasks.push_back({owner.Lifetime(), std::move(task)});
}

void Runtime::RunPostedTasks() {
    const Backend::Duration deadline = _backend.Now() + TASK_BUDGET;
    // The time is checked only between tasks, so one long task can overrun the budget. Tasks of 5
    // ms each start at 0, 5 and 10 ms, and a fourth waits for the next frame. A task posted by a
    // running one joins the end of the queue and may still run in this frame.
    while (!_state->tasks.empty() && _backend.Now() < deadline) {
        const State::Task task = std::move(_state->tasks.front());
        // Removed before it runs, so a task that throws is not left at the front to run again.
        _state->tasks.pop_front();
        if (!task.owner.expired()) {
            task.run();
        }
    }
}

/// The databases are asked on this thread, and not in every frame, so that a failing disk is not kept busy.
void Runtime::RetryUnsaved() {
    if (_state->frameStart >= _state->nextRetry) {
        _state->nextRetry = _state->frameStart + RETRY_DELAY;
        _state->unsaved.RetryAll();
    }
    const std::optional<SaveFailure> failure = _state->unsaved.Failure();
    if (failure && !_state->saveNotice) {
        _state->saveNotice = std::make_unique<SaveNotice>(_state->package, _state->stage, _state->overlay);
    }
    // Once made, the notice is updated in every frame, also with an empty failure, which is how it
    // learns that nothing is left to report.
    if (_state->saveNotice) {
        _state->saveNotice->Show(failure);
    }
}

void Runtime::Draw() {
    Renderer* renderer = _backend.BeginPicture();
    // Without a renderer this frame is skipped whole, and EndPicture is not called.
    if (renderer == nullptr) {
        return;
    }
    const Size size = _backend.StageSize();
    const DrawState screen{.transform = {}, .clip = {0, 0, size.width, size.height}};
    // The list is reused between frames and would otherwise still hold the previous picture.
    _state->drawList.Clear();
    _state->stage.Draw(_state->drawList, screen);
    // Added after the stage, so that it is painted in front.
    _state->overlay.Draw(_state->drawList, screen);
    _backend.EndPicture(renderer->Draw(_state->drawList));
}

std::int64_t Runtime::Milliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(_backend.Now()).count();
}

LocalTime Runtime::WallClock() const {
    return _backend.WallClock();
}

// Shifting 64 bits right by 11 leaves a whole number below 2^53, which a double holds exactly. The
// largest result is therefore 1 - 2^-53, just under 1, and 2^52 gives 0.5.
double Runtime::Random() {
    // The top 53 bits; the standard distributions may differ between libraries, and a seed must not.
    return static_cast<double>(_state->random() >> 11) * 0x1p-53;
}

void Runtime::Reseed(std::uint64_t seed) {
    _state->random.seed(seed);
}

Device Runtime::GetDevice() const {
    return _state->device;
}

std::string_view Runtime::OperatingSystemName() const {
    // Android answers as "Linux", the system it is built on.
    return _state->device == Device::IOS ? "iPhone OS" : "Linux";
}

std::string_view Runtime::ApplicationDescription() {
    return BRISEL_NAME;
}

Size Runtime::ScreenResolution() const {
    return _backend.StageSize();
}

void Runtime::OpenUrl(std::string_view address) {
    // Without a callback the owner does not matter, so the runtime names itself.
    OpenUrl(address, *this, {});
}

void Runtime::OpenUrl(std::string_view address, const Tracked& owner, std::function<void(bool opened)> onVerdict) {
    // An address of another kind never reaches the system, and fails as one that nothing could open.
    std::unique_ptr<Opening> opening = HasSafeScheme(address) ? _backend.OpenUrl(std::string(address)) : nullptr;
    // A refused address is queued as well, with a null opening, so its failure arrives in a later
    // frame like any other.
    _state->openings.push_back({.opening = std::move(opening),
                                .mail = address.starts_with("mailto:"),
                                .frame = _state->frame,
                                .owner = owner.Lifetime(),
                                .onVerdict = std::move(onVerdict)});
    AddEventListener(BETWEEN_FRAMES, {this, &Runtime::PollOpenings});
}

void Runtime::PollOpenings() {
    std::vector<State::PendingOpening>& openings = _state->openings;
    // An answer may start another opening, which waits for the next frame; so the walk goes by place.
    for (std::size_t place = 0; place < openings.size(); ++place) { // NOLINT(modernize-loop-convert): the list grows
        State::PendingOpening& pending = openings[place];
        // An address opened in frame 7 is first looked at in frame 8, so no caller hears its
        // verdict within the frame of its call.
        if (pending.judged || pending.frame == _state->frame) {
            continue;
        }
        // No value means that the system has not decided yet, and the entry is asked again in the
        // next frame. A null opening counts as failed at once.
        const std::optional<bool> opened = pending.opening ? pending.opening->Verdict() : std::optional(false);
        if (!opened) {
            continue;
        }
        pending.judged = true;
        // Owner and callback are taken out of the entry before anything outside is called. The
        // callback may open another address, which can move the list's storage and leave `pending`
        // dangling.
        const std::weak_ptr<const void> owner = pending.owner;
        const std::function<void(bool)> onVerdict = std::move(pending.onVerdict);
        if (!*opened) {
            const std::string message = pending.mail ? "No e-mail program was found on this device."
                                                     : "No browser on this device could open the page.";
            if (_state->services.alerts) {
                _state->services.alerts->Show({"", message});
            } else {
                Report(message);
            }
        }
        if (onVerdict && !owner.expired()) {
            onVerdict(*opened);
        }
    }
    // A program that outlives its verdict is still waited for, so that it does not linger once it ends.
    std::erase_if(openings, [](const State::PendingOpening& pending) {
        return pending.judged && (!pending.opening || pending.opening->Ended());
    });
    // With nothing left to watch, polling stops; OpenUrl registers it again.
    if (openings.empty()) {
        RemoveEventListener(BETWEEN_FRAMES, {this, &Runtime::PollOpenings});
    }
}

Stage& Runtime::GetStage() {
    return _state->stage;
}

Stage& Runtime::Overlay() {
    return _state->overlay;
}

TweenEngine& Runtime::Tweens() {
    return _state->tweens;
}

AudioOutput& Runtime::Audio() {
    return _backend.Audio();
}

Package& Runtime::GetPackage() {
    return _state->package;
}

FileStore& Runtime::Files() {
    return _state->files;
}

UnsavedChanges& Runtime::Unsaved() {
    return _state->unsaved;
}

void Runtime::ConfirmSaved() {
    _state->unsaved.RetryAll();
    _state->files.Flush();
    // Read only after the retry and the flush, so that the error names what is still unsaved after
    // both.
    const std::vector<UnsavedChanges::File> unsaved = _state->unsaved.Files();
    if (unsaved.empty()) {
        return;
    }
    std::string message = "progress could not be saved";
    std::string_view separator = ": ";
    // Builds one line such as "progress could not be saved: first (reason), second (reason)"; the
    // separator changes to a comma after the first file.
    for (const auto& [path, failure] : unsaved) {
        message.append(separator).append(path).append(" (").append(ExplainWithinASentence(failure)).append(")");
        separator = ", ";
    }
    throw std::runtime_error(message);
}

const Directory& Runtime::StorageDirectory() const {
    return _state->storage;
}

Services& Runtime::GetServices() {
    return _state->services;
}

double Runtime::Volume() const {
    return _state->volume;
}

void Runtime::SetVolume(double volume) {
    // Values outside the range are pulled to its ends, so 1.5 is stored, reported by Volume and
    // sent to the output as 1.
    _state->volume = std::clamp(volume, 0.0, 1.0);
    _backend.Audio().SetMasterVolume(_state->volume);
}

} // namespace brisel::platform
