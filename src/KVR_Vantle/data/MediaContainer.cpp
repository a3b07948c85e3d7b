/*
 * Stores pictures, sounds, animations and tilesheets by asset path. Pictures are scaled as they
 * enter, and sounds arrive later through a callback. Cutting a picture into an animation or a
 * tilesheet takes it out of the picture table, so it must be added first and cannot be fetched as
 * a picture afterwards.
 */
#include "KVR_Vantle/data/MediaContainer.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/DisplayUtils.h"
#include "platform/Package.h"
#include "platform/Runtime.h"

#include <stdexcept>

namespace brisel {
namespace {

platform::Package& Package() {
    return platform::Runtime::Get().GetPackage();
}

// Returns a pointer into the table, or null for an unknown path. It must not be used after the
// entry is erased.
template <class Table>
const typename Table::mapped_type* Find(const Table& table, std::string_view path) {
    const auto found = table.find(path);
    return found == table.end() ? nullptr : &found->second;
}

// Hands out the stored pointer itself, so a caller can hold on to a picture or sound after its
// entry is gone.
template <class Table>
typename Table::mapped_type Share(const Table& table, std::string_view path) {
    const auto* pointer = Find(table, path);
    return pointer != nullptr ? *pointer : nullptr;
}

} // namespace

void MediaContainer::AddTexture(std::string_view path, const platform::Texture& pixels, ScaleModeEnum scaleMode) {
    if (_images.contains(path)) {
        throw std::logic_error("The texture at path " + std::string(path) + " has already been instantiated.");
    }
    _images.emplace(path, Global::DisplayUtilsRef->ScaleTexture(pixels, scaleMode));
}

platform::Texture MediaContainer::GetTexture(std::string_view path) const {
    return Share(_images, path);
}

void MediaContainer::DeleteTexture(std::string_view path) {
    _images.erase(std::string(path));
}

// Reads the picture only on the first request for its path. Later calls return the stored one,
// whatever `scaleMode` they pass.
platform::Texture MediaContainer::GetEmbeddedTexture(const ImageClass& imageClass, ScaleModeEnum scaleMode) {
    if (!_images.contains(imageClass.path)) {
        AddTexture(imageClass.path, Package().ReadPicture(imageClass.path), scaleMode);
    }
    return GetTexture(imageClass.path);
}

void MediaContainer::AddAudio(std::string_view path, const platform::Handler& onComplete) {
    // The null entry reserves the path while the sound loads, so a second request in that time
    // throws, and `GetAudio` returns null until the load ends.
    const auto [entry, isNew] = _audio.emplace(path, nullptr);
    if (!isNew) {
        throw std::logic_error("The audio at the path " + std::string(path) + " has already been instantiated.");
    }
    // The callback writes through a reference to the entry, so the entry must stay in the table
    // until the load has ended.
    Package().LoadSound(path, *this, [&slot = entry->second, onComplete](std::shared_ptr<const platform::Sound> sound) {
        // Stored before the listener is told, so that the listener can already fetch the sound.
        slot = std::move(sound);
        if (platform::Event complete; onComplete) {
            onComplete(complete);
        }
    });
}

std::shared_ptr<const platform::Sound> MediaContainer::GetAudio(std::string_view path) const {
    return Share(_audio, path);
}

std::shared_ptr<platform::Font> MediaContainer::GetFont(const FontClass& fontClass) {
    return Package().ReadFont(fontClass.path);
}

// A second animation for the same path replaces the first, but needs the picture to be added
// again.
void MediaContainer::GenerateAnimation(std::string_view path, int frameWidth, int frameHeight, int numFrames, int fps,
                                       ScaleModeEnum scaleMode) {
    Tilesheet frames;
    frames.CreateTilesheet(*TakeTexture(path), numFrames, frameWidth, frameHeight, scaleMode);
    _animations[std::string(path)] = {frames.Tiles(), frameWidth, frameHeight, numFrames, fps};
}

const Animation* MediaContainer::GetAnimation(std::string_view path) const {
    return Find(_animations, path);
}

void MediaContainer::GenerateTilesheet(std::string_view path, int numTiles, int tileWidth, int tileHeight,
                                       ScaleModeEnum scaleMode) {
    // The local variable keeps the picture alive while it is cut, as the table has already let go
    // of it.
    const platform::Texture sheet = TakeTexture(path);
    _tilesheets[std::string(path)].CreateTilesheet(*sheet, numTiles, tileWidth, tileHeight, scaleMode);
}

const Tilesheet* MediaContainer::GetTilesheet(std::string_view path) const {
    return Find(_tilesheets, path);
}

// Copies the pointer before erasing the entry, so the picture outlives its place in the table. A
// path without a picture throws, which includes one that was already cut.
platform::Texture MediaContainer::TakeTexture(std::string_view path) {
    platform::Texture texture = GetTexture(path);
    if (!texture) {
        throw std::logic_error("The texture at path " + std::string(path) + " must be loaded before it can be cut.");
    }
    DeleteTexture(path);
    return texture;
}

} // namespace brisel
