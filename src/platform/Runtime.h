#pragma once

#include "platform/Events.h"
#include "platform/LocalTime.h"
#include "platform/Tween.h"

#include <functional>
#include <memory>

namespace brisel::platform {

class AudioOutput;
class Backend;
class Directory;
class Disk;
class FileStore;
class Package;
class Stage;
class UnsavedChanges;
struct Services;

/// The kind of phone that the runtime answers as.
enum class Device { ANDROID, IOS };

enum class TouchMode { TOUCH_POINTS, GESTURES };

struct RuntimeSettings {
    Device device = Device::ANDROID;
    /// Where the application keeps its own files. It must exist.
    std::string dataDirectory{};
    /// The folder that holds `assets/` and `fonts/`; empty for the one installed with the program.
    std::string packageDirectory{};
    /// What the files are written to; null for the real disk.
    std::shared_ptr<Disk> disk{};
};

/// What a phone's application runtime supplies: the frame loop, the stage, clocks, chance, sound, files and the
/// clients of outside services. There is one at a time, and it outlives the application that runs on it.
///
/// A frame is, in order: input and finished work, tweens, `ENTER_FRAME`, drawing.
class Runtime : public EventDispatcher {
public:
    /// Once a frame, after the input and before the tweens: the time for timers and sounds to end.
    static constexpr std::string_view BETWEEN_FRAMES = "betweenFrames";
    /// The frame callback.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// The application has gone to the background.
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// The application has returned from the background.
    static constexpr std::string_view ACTIVATE = "activate";

    Runtime(Backend& backend, const RuntimeSettings& settings);
    /// Returns once every file is on disk.
    ~Runtime();

    static Runtime& Get();

    /// Runs frames until the player or the system ends the application.
    void Run();
    /// Waits until the next frame is due and runs it.
    void RunFrame();
    /// Runs `task` between frames, unless `owner` is gone by then.
    void Post(const Tracked& owner, std::function<void()> task);

    /// The milliseconds since the start.
    std::int64_t Milliseconds() const;
    LocalTime WallClock() const;
    /// Uniform in [0, 1).
    double Random();
    /// Restarts the random sequence, so that what follows can be reproduced.
    void Reseed(std::uint64_t seed);

    Device GetDevice() const;
    std::string_view OperatingSystemName() const;
    /// The application's display name.
    static std::string_view ApplicationDescription();
    Size ScreenResolution() const;
    /// Starts opening an http, https or mailto address with the system's browser or mail program, and returns at
    /// once. When that fails, or the address is of another kind, an alert tells the player in a later frame.
    void OpenUrl(std::string_view address);
    /// The same; then, in that later frame, `onVerdict` hears whether the address opened, unless `owner` is gone.
    void OpenUrl(std::string_view address, const Tracked& owner, std::function<void(bool opened)> onVerdict);

    Stage& GetStage();
    /// A second display tree in front of the stage, for the system's own dialogs. What it holds takes touches first.
    Stage& Overlay();
    TweenEngine& Tweens();
    AudioOutput& Audio();
    Package& GetPackage();
    FileStore& Files();
    /// What the files and the databases could not save yet. A notice says so over every screen while it is not
    /// empty.
    UnsavedChanges& Unsaved();
    /// For the end of a run: tries every change that waits once more, and throws, naming the files, when some
    /// still cannot be saved.
    void ConfirmSaved();
    /// The application's private storage directory.
    const Directory& StorageDirectory() const;
    Services& GetServices();

    int frameRate = 60;
    TouchMode touchMode = TouchMode::TOUCH_POINTS;
    /// The master volume of all sound, from 0 to 1.
    double Volume() const;
    void SetVolume(double volume);

private:
    struct State;

    void WaitForFrame();
    void DeliverInput();
    void SetForeground(bool foreground);
    void RunPostedTasks();
    void RetryUnsaved();
    void PollOpenings();
    void Draw();

    Backend& _backend;
    std::unique_ptr<State> _state;
};

} // namespace brisel::platform
