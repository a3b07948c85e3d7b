#pragma once

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/DataDirectory.h"

#include <functional>
#include <optional>

namespace brisel {

namespace platform {
class Image;
class TextField;
} // namespace platform

/// Visits an object and all that it holds, back to front; `visit` says whether to go on into an object's children.
void WalkFrom(const platform::DisplayObject& object, const std::function<bool(const platform::DisplayObject&)>& visit);

struct HarnessOptions {
    platform::Size size{640, 960};
    platform::Device device = platform::Device::ANDROID;
    std::uint64_t seed = 1;
    platform::LocalTime wallClock{2027, 3, 12, 10, 0, 0};
    /// Empty for a fresh one.
    std::string dataDirectory{};
    /// Empty for the real assets.
    std::string packageDirectory{};
    /// Null for the real disk.
    std::shared_ptr<platform::Disk> disk{};
};

/// A headless runtime, with a player's hands and eyes. Time passes only in the calls that say so, and nothing is
/// drawn unless a picture is asked for. What cannot be done, such as tapping a picture that is not there, throws.
class Harness {
public:
    explicit Harness(const HarnessOptions& options = {});
    virtual ~Harness() = default;

    platform::Runtime& GetRuntime() { return _runtime; }
    platform::HeadlessBackend& Backend() { return _backend; }
    platform::SoundRecorder& Sounds() { return _backend.Sounds(); }

    // Time.
    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it does not within the time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void SetWallClock(const platform::LocalTime& time) { _backend.SetWallClock(time); }

    // Hands. Positions are in stage pixels. Each step of a finger takes one frame.
    void Press(platform::Point position, int finger = 0);
    void MoveTo(platform::Point position, int finger = 0);
    void Release(platform::Point position, int finger = 0);
    void Tap(platform::Point position);
    /// Taps the middle of the object; whatever lies in front there takes the tap.
    void Tap(const platform::DisplayObject& object) { Tap(object.StageBounds().Center()); }
    /// Taps the foremost showing of the picture with that asset path.
    void TapPicture(std::string_view path);
    void TapText(std::string_view text);
    void Drag(platform::Point from, platform::Point to);
    /// Turns the mouse wheel with the pointer at the position, by notches towards the player (negative: away).
    void Wheel(platform::Point position, double notches);
    /// Presses the back key: Escape on a desktop.
    void PressBack();
    void GoToBackground();
    void ReturnFromBackground();

    // Eyes. They see what is in the stage or the overlay and is not fully transparent, covered or not, back to front.
    std::vector<const platform::Image*> Pictures(std::string_view path);
    bool ShowsPicture(std::string_view path) { return !Pictures(path).empty(); }
    /// Without the empty ones, and without the copies that make an outline.
    std::vector<const platform::TextField*> TextFields();
    std::vector<std::string> Texts();
    /// The foremost field with exactly that text, or null.
    const platform::TextField* FindText(std::string_view text);
    bool ShowsText(std::string_view text) { return FindText(text) != nullptr; }
    /// The same for a text that may be wrapped: its line breaks count as spaces.
    const platform::TextField* FindWords(std::string_view words);
    /// Runs one frame and draws it.
    platform::Texture Screenshot();
    void SaveScreenshot(const std::string& pngFile);

    /// The number of objects in both display trees, and of the subscriptions to them and to the runtime.
    std::size_t ObjectCount();
    std::size_t ListenerCount();

    /// What the disk holds under that name once everything is saved; nothing when there is no such file.
    std::optional<std::string> SavedFile(std::string_view name);

protected:
    /// Every frame passes through here, for a tool that wants to watch them.
    virtual void RunFrame() { _runtime.RunFrame(); }

private:
    void Act(const platform::Input& input);
    void DrawOneFrame();
    /// Walks both trees.
    void Walk(const std::function<bool(const platform::DisplayObject&)>& visit);

    std::unique_ptr<DataDirectory> _freshDirectory;
    platform::HeadlessBackend _backend;
    platform::Runtime _runtime;
};

} // namespace brisel
