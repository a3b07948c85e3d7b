/*
 * Turns paths inside the package into files on disk and reads pictures, sounds and fonts from
 * them. The Load methods queue the reading as a task on the Runtime and pass the result to a
 * callback, while the Read methods read at once and return it. Only fonts are kept here, to be
 * shared by later requests. The reading runs inside FromInstallation, which adds advice for the
 * player to a runtime_error.
 */
#include "platform/Package.h"

#include "platform/Runtime.h"
#include "platform/audio/AudioOutput.h"
#include "platform/display/Font.h"
#include "platform/sdl/PictureFile.h"
#include "platform/sdl/Sdl.h"

#include <filesystem>
#include <stdexcept>

namespace brisel::platform {
namespace {

constexpr std::string_view DEVICE_FONT_NAME = "Arial Bold";
constexpr std::string_view DEVICE_FONT_PATH = "fonts/LiberationSans-Bold.ttf";
constexpr std::string_view BROKEN_INSTALLATION =
    "; the game's files are incomplete or damaged, and installing the game again should mend them";

std::string InstalledPackageDirectory() {
    const SdlString programDirectory(Require(SDL_GetBasePath(), "cannot find the program's own folder"));
    // The ".." is resolved in the text alone, without asking the file system.
    return (std::filesystem::path(programDirectory.get()) / ".." / BRISEL_PACKAGE_DIR).lexically_normal();
}

/// Reads a file of the package with `read`. Its failure names the file, and then says what the player can do.
template <class Read>
auto FromInstallation(const Read& read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        // Only runtime_error is caught and extended; a logic_error passes through unchanged, since
        // reinstalling would not mend a programming mistake.
        throw std::runtime_error(error.what() + std::string(BROKEN_INSTALLATION));
    }
}

} // namespace

Package::Package(std::string directory)
    : _directory(directory.empty() ? InstalledPackageDirectory() : std::move(directory)) {}

void Package::LoadPicture(std::string_view path, const Tracked& owner, std::function<void(Texture)> onLoaded) const {
    // The path is resolved now and the task owns the resulting string, because the characters
    // behind `path` may be gone when it runs.
    Runtime::Get().Post(owner, [file = Locate(path), onLoaded = std::move(onLoaded)] {
        // The callback runs outside FromInstallation, so an error of its own is not reported as a
        // damaged installation.
        onLoaded(FromInstallation([&] { return ReadPictureFile(file); }));
    });
}

void Package::LoadSound(std::string_view path, const Tracked& owner,
                        std::function<void(std::shared_ptr<const Sound>)> onLoaded) const {
    Runtime::Get().Post(owner, [name = std::string(path), file = Locate(path), onLoaded = std::move(onLoaded)] {
        // The sound stays modifiable here until its name is set; the callback receives it as
        // const.
        auto sound = std::make_shared<Sound>(FromInstallation([&] { return Runtime::Get().Audio().Decode(file); }));
        sound->name = name;
        onLoaded(std::move(sound));
    });
}

Texture Package::ReadPicture(std::string_view path) const {
    return FromInstallation([&] { return ReadPictureFile(Locate(path)); });
}

std::shared_ptr<Font> Package::ReadFont(std::string_view path) {
    auto found = _fonts.find(path);
    if (found == _fonts.end()) {
        // A font that fails to load throws before anything is inserted, so a later call tries
        // again.
        found = _fonts.emplace(path, FromInstallation([&] { return std::make_shared<Font>(Locate(path)); })).first;
    }
    return found->second;
}

std::shared_ptr<Font> Package::DeviceFont(std::string_view name) {
    if (name != DEVICE_FONT_NAME) {
        throw std::logic_error("The device has no font named " + std::string(name) + ".");
    }
    return ReadFont(DEVICE_FONT_PATH);
}

std::string Package::Locate(std::string_view path) const {
    return (_directory + '/').append(path);
}

} // namespace brisel::platform
