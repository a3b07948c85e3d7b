/*
 * Drives a headless runtime as a player would. Each input is sent to the backend and followed by a
 * frame, so its effects can be seen when the call returns. Looking is a walk over the stage and
 * then the overlay, back to front, which is why the last match is the foremost one. The pointers
 * found this way belong to the display trees, and frames that run later may invalidate them.
 */
#include "support/Harness.h"

#include "KVR_Vantle/data/MediaContainer.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "platform/storage/Directory.h"
#include "platform/storage/Disk.h"
#include "platform/storage/FileStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brisel {
namespace {

using platform::DisplayObject;
using platform::Input;
using platform::Point;

// Looks at the object alone. Hidden parents are dealt with by the walks, which do not enter an
// object that is not seen.
bool IsSeen(const DisplayObject& object) {
    return object.visible && object.alpha > 0;
}

} // namespace

void WalkFrom(const DisplayObject& object, const std::function<bool(const DisplayObject&)>& visit) {
    const auto* container = dynamic_cast<const platform::Container*>(&object);
    // The object is visited before its children, and also when it has none; a false answer skips
    // only what lies below it.
    if (visit(object) && container != nullptr) {
        for (const DisplayObject* child : container->Children()) {
            WalkFrom(*child, visit);
        }
    }
}

// The fresh directory is declared first, so its path is ready for the runtime, and it outlives the
// runtime on destruction.
Harness::Harness(const HarnessOptions& options)
    : _freshDirectory(options.dataDirectory.empty() ? std::make_unique<DataDirectory>() : nullptr),
      _backend(options.size, options.seed, options.wallClock),
      _runtime(_backend, {.device = options.device,
                          .dataDirectory = _freshDirectory ? _freshDirectory->Path() : options.dataDirectory,
                          .packageDirectory = options.packageDirectory,
                          .disk = options.disk}) {}

void Harness::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Harness::Wait(double seconds) {
    // The condition never holds, so this always runs to the deadline.
    WaitUntil([] { return false; }, seconds);
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = _backend.Now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the first frame and again after the last one. If it holds
    // already, no time passes; with 0 seconds it is checked once.
    while (!condition()) {
        if (_backend.Now() >= deadline) {
            return false;
        }
        Frames();
    }
    return true;
}

void Harness::Press(Point position, int finger) {
    Act({Input::Kind::TOUCH_DOWN, finger, position});
}

void Harness::MoveTo(Point position, int finger) {
    Act({Input::Kind::TOUCH_MOVE, finger, position});
}

void Harness::Release(Point position, int finger) {
    Act({Input::Kind::TOUCH_UP, finger, position});
}

void Harness::Tap(Point position) {
    Press(position);
    // Press and release take a frame each, so a tap lasts two frames and a drag three.
    Release(position);
}

void Harness::TapPicture(std::string_view path) {
    const auto pictures = Pictures(path);
    if (pictures.empty()) {
        throw std::runtime_error("The screen does not show the picture " + std::string(path));
    }
    // The foremost showing is the last in the list.
    Tap(*pictures.back());
}

void Harness::TapText(std::string_view text) {
    const platform::TextField* field = FindText(text);
    if (field == nullptr) {
        throw std::runtime_error("The screen does not show the text " + std::string(text));
    }
    Tap(*field);
}

void Harness::Drag(Point from, Point to) {
    Press(from);
    MoveTo(to);
    Release(to);
}

void Harness::Wheel(Point position, double notches) {
    Act({Input::Kind::WHEEL, 0, position, notches});
}

void Harness::PressBack() {
    Act({Input::Kind::BACK});
}

void Harness::GoToBackground() {
    Act({Input::Kind::BACKGROUND});
}

void Harness::ReturnFromBackground() {
    Act({Input::Kind::FOREGROUND});
}

std::vector<const platform::Image*> Harness::Pictures(std::string_view path) {
    const platform::Texture texture =
        Global::MediaContainerRef != nullptr ? Global::MediaContainerRef->GetTexture(path) : nullptr;
    std::vector<const platform::Image*> images;
    Walk([&](const DisplayObject& object) {
        const auto* image = dynamic_cast<const platform::Image*>(&object);
        // Without the check for a null texture, an unknown path would match every image that has
        // no texture.
        if (texture && image != nullptr && image->texture == texture && IsSeen(object)) {
            images.push_back(image);
        }
        // False for a hidden object, so that nothing inside it counts as seen.
        return IsSeen(object);
    });
    return images;
}

std::vector<const platform::TextField*> Harness::TextFields() {
    std::vector<const platform::TextField*> fields;
    Walk([&](const DisplayObject& object) {
        const auto* field = dynamic_cast<const platform::TextField*>(&object);
        if (field != nullptr && !field->Text().empty() && IsSeen(object)) {
            fields.push_back(field);
        }
        // The outline object itself has been looked at by now; only its children, the copies, are
        // left out.
        return IsSeen(object) && dynamic_cast<const MobileTextOutline*>(&object) == nullptr;
    });
    return fields;
}

std::vector<std::string> Harness::Texts() {
    std::vector<std::string> texts;
    for (const platform::TextField* field : TextFields()) {
        texts.push_back(field->Text());
    }
    return texts;
}

const platform::TextField* Harness::FindText(std::string_view text) {
    const platform::TextField* foremost = nullptr;
    for (const platform::TextField* field : TextFields()) {
        // Later fields lie further in front, so each match replaces the one before.
        foremost = field->Text() == text ? field : foremost;
    }
    return foremost;
}

const platform::TextField* Harness::FindWords(std::string_view words) {
    const platform::TextField* foremost = nullptr;
    for (const platform::TextField* field : TextFields()) {
        std::string text = field->Text();
        // A field that reads "Level\nup" is found by "Level up". The words must be the whole text,
        // not a part of it.
        std::ranges::replace(text, '\n', ' ');
        foremost = text == words ? field : foremost;
    }
    return foremost;
}

platform::Texture Harness::Screenshot() {
    // The frame is drawn first, because frames normally run without drawing and there would be no
    // current picture to take.
    DrawOneFrame();
    return _backend.Screenshot();
}

void Harness::SaveScreenshot(const std::string& pngFile) {
    DrawOneFrame();
    _backend.SaveScreenshot(pngFile);
}

std::size_t Harness::ObjectCount() {
    std::size_t count = 0;
    // Goes into hidden objects too, unlike the searches: the count is of what exists, not of what
    // is seen.
    Walk([&](const DisplayObject& /*object*/) {
        ++count;
        return true;
    });
    return count;
}

std::size_t Harness::ListenerCount() {
    std::size_t count = _runtime.ListenerCount();
    Walk([&](const DisplayObject& object) {
        count += object.ListenerCount();
        return true;
    });
    return count;
}

std::optional<std::string> Harness::SavedFile(std::string_view name) {
    // Writes may still be pending, so they are finished before the file is read.
    _runtime.Files().Flush();
    // Reads through a plain disk, not the one from the options, so a `FaultyStorage` neither
    // counts this read nor makes it fail.
    return platform::Disk().Read(_runtime.StorageDirectory().Resolve(name));
}

void Harness::Act(const Input& input) {
    _backend.Send(input);
    Frames();
}

void Harness::DrawOneFrame() {
    // Restores the earlier setting afterwards, so a tool that draws every frame keeps doing so.
    const bool wasDrawing = std::exchange(_backend.drawing, true);
    Frames();
    _backend.drawing = wasDrawing;
}

void Harness::Walk(const std::function<bool(const DisplayObject&)>& visit) {
    WalkFrom(_runtime.GetStage(), visit);
    // The overlay comes second because it lies in front of the stage; the searches for the
    // foremost match rely on this order.
    WalkFrom(_runtime.Overlay(), visit);
}

} // namespace brisel
